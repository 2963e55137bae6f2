#pragma once

#include "engine/core/Type.h"

namespace fh {

class InvalidCast : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A copy of a value of any type, or none.
class AnyValue {
public:
    AnyValue() = default;
    AnyValue(const Codec& codec, const void* value);

    template <class T>
    static AnyValue Of(const T& value) {
        return {CodecOf<T>(), &value};
    }

    explicit operator bool() const { return static_cast<bool>(_value); }
    const Codec& GetCodec() const { return *_codec; }

    /// Throws `InvalidCast` unless the value is of exactly that type.
    void* Address(const Codec& expected) const;

    template <class T>
    bool Is() const {
        return _value && _codec->type == typeid(T);
    }
    template <class T>
    const T& As() const {
        return *static_cast<const T*>(Address(CodecOf<T>()));
    }

private:
    const Codec* _codec = nullptr;
    std::shared_ptr<void> _value;
};

/// Points at an instance of a described class, or at nothing.
struct Instance {
    Instance(std::nullptr_t = nullptr) {}

    template <class T>
    Instance(T* object) {
        if (!object)
            return;
        type = &TypeOf<std::remove_const_t<T>>();
        address = const_cast<std::remove_const_t<T>*>(object);
        if constexpr (std::is_polymorphic_v<T>) {
            if (const TypeInfo* own = TypeInfo::Find(typeid(*object))) {
                type = own;
                address = const_cast<void*>(dynamic_cast<const void*>(object));
            }
        }
    }

    explicit operator bool() const { return address != nullptr; }

    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

enum class MemberTypes { Field, Property, Method };

constexpr std::string_view EnumNames(MemberTypes) {
    return "Field Property Method";
}

/// A field, property or method, seen the same way. Each `instance` points at the declaring class.
struct Member : MemberInfo {
    MemberTypes kind = MemberTypes::Field;
    /// Of a field or a property.
    const Codec* codec = nullptr;
    bool isStatic = false;
    bool isConstant = false;
    std::size_t parameterCount = 0;

    std::function<AnyValue(void* instance)> get;
    /// Empty for what cannot be written.
    std::function<void(void* instance, const AnyValue& value)> set;
    std::function<void(void* instance, std::span<const AnyValue> arguments)> invoke;

    /// Where `object` holds the class that declares this member; null for a static member.
    void* Within(Instance object) const;
};

/// What a class says of itself beyond its table.
struct ClassExtras {
    static ClassExtras& Of(const TypeInfo& type);

    std::deque<Member> members;
    /// Holds the markers of the class as a whole.
    MemberInfo markers;
};

/// The members that this very class declares: fields, then properties and statics, then methods.
const std::deque<Member>& DeclaredMembers(const TypeInfo& type);

/// The marker of that type on the class or on the nearest of its bases.
template <class Attribute>
const Attribute* FindClassAttribute(const TypeInfo* type) {
    for (; type; type = type->base) {
        if (const Attribute* found = ClassExtras::Of(*type).markers.FindAttribute<Attribute>())
            return found;
    }
    return nullptr;
}

/// Lets a `Describe` add what only tools need: `Reflect(type).Property("Speed", &Cart::Speed, &Cart::SetSpeed)`.
template <class T>
class Reflect {
public:
    explicit Reflect(Type<T>& type) : _info(type.Info()) {}

    template <class Attribute>
    void Mark(Attribute attribute) {
        ClassExtras::Of(_info).markers.With(std::move(attribute));
    }

    template <class Result>
    Member& Property(std::string name, Result (T::*getter)() const,
                     std::type_identity_t<void (T::*)(std::remove_cvref_t<Result>)> setter = nullptr) {
        using Value = std::remove_cvref_t<Result>;
        Member& member = Add<Value>(std::move(name), MemberTypes::Property);
        member.get = [getter](void* self) { return AnyValue::Of<Value>((static_cast<T*>(self)->*getter)()); };
        if (setter)
            member.set = [setter](void* self, const AnyValue& value) {
                (static_cast<T*>(self)->*setter)(value.As<Value>());
            };
        return member;
    }

    /// A variable that is `const` counts as a constant.
    template <class Value>
    Member& Static(std::string name, Value* variable, MemberTypes kind = MemberTypes::Field) {
        Member& member = Add<std::remove_const_t<Value>>(std::move(name), kind);
        member.isStatic = true;
        member.isConstant = std::is_const_v<Value>;
        member.get = [variable](void*) { return AnyValue::Of(*variable); };
        if constexpr (!std::is_const_v<Value>)
            member.set = [variable](void*, const AnyValue& value) { *variable = value.As<Value>(); };
        return member;
    }

private:
    template <class Value>
    Member& Add(std::string name, MemberTypes kind) {
        Member& member = ClassExtras::Of(_info).members.emplace_back();
        member.name = std::move(name);
        member.declaringType = &_info;
        member.kind = kind;
        member.codec = &CodecOf<Value>();
        return member;
    }

    const TypeInfo& _info;
};

} // namespace fh

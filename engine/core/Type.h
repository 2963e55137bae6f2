#pragma once

#include "engine/core/Codec.h"

#include <any>
#include <array>
#include <bit>
#include <cstddef>
#include <deque>
#include <span>
#include <string_view>

namespace fh {

/// What fields and methods have in common: a name, and markers for tools to read.
struct MemberInfo {
    std::string name;
    const TypeInfo* declaringType = nullptr;
    std::vector<std::any> attributes;

    template <class Attribute>
    MemberInfo& With(Attribute attribute) {
        attributes.emplace_back(std::move(attribute));
        return *this;
    }

    template <class Attribute>
    const Attribute* FindAttribute() const {
        for (const std::any& attribute : attributes) {
            if (const auto* found = std::any_cast<Attribute>(&attribute))
                return found;
        }
        return nullptr;
    }
};

/// A data member of a described class.
struct FieldInfo : MemberInfo {
    /// Room for a pointer to a data member of any class.
    using MemberPointer = std::array<std::byte, sizeof(int MemberInfo::*)>;

    const Codec* codec = nullptr;
    /// Filled by the dependency context: neither authored nor cloned.
    bool injected = false;
    MemberPointer member{};
    void* (*locate)(void* instance, MemberPointer member) = nullptr;

    /// `instance` points at the declaring class (see `TypeInfo::Upcast`).
    void* In(void* instance) const { return locate(instance, member); }
    /// The field within an object of the declaring class or of a class derived from it.
    void* In(Object& object) const;
};

/// A callable method of a described class. Its result is dropped.
struct MethodInfo : MemberInfo {
    std::vector<const Codec*> parameters;
    /// `instance` points at the declaring class; each argument at a value of its parameter's type.
    std::function<void(void* instance, std::span<void* const> arguments)> call;

    void Invoke(Object& object, std::span<void* const> arguments = {}) const;
};

/// The table in which a class describes itself. It serves injection, templates, cloning, JSON and the content check.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& cppType) : cppType(cppType) {}

    /// The registered class of that name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The table of a registered C++ class, or null.
    static const TypeInfo* Find(const std::type_info& cppType);
    /// The table of the object's own class, which must be registered.
    static const TypeInfo& Of(const Object& object);
    /// Every registered class, by name.
    static std::vector<const TypeInfo*> All();
    /// A readable name for any C++ type, for messages.
    static std::string NameOf(const std::type_info& cppType);

    bool IsA(const TypeInfo& other) const;
    /// Turns a pointer to this class into one to `ancestor`.
    void* Upcast(void* instance, const TypeInfo& ancestor) const;

    // These also look in the base classes.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    void Register(std::string_view registeredName);

    const std::type_info& cppType;
    /// Empty for a class that is not registered.
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Null for abstract classes and plain records.
    Object* (*create)() = nullptr;
    /// Which per-frame hooks the class overrides; the bits are those of `Component`.
    unsigned hooks = 0;
    // Declared by this class itself, in order.
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;

private:
    template <class T>
    friend class Type;

    FieldInfo& AddField(std::string_view fieldName, const Codec& codec, FieldInfo::MemberPointer member,
                        void* (*locate)(void*, FieldInfo::MemberPointer));
    MethodInfo& AddMethod(std::string_view methodName);
};

/// What a class's `Describe` fills its table through.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// The table being described. `TypeOf<T>()` is not to be asked from within `Describe`: it is not made yet.
    TypeInfo& Info() const { return _info; }

    /// For records and class templates; a registered class names its base in `RegisterType`.
    template <class Base>
    void Extends() {
        static_assert(std::is_base_of_v<Base, T>);
        _info.base = &TypeOf<Base>();
        _info.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }

    /// A member that templates and tables set, clones copy and documents store.
    template <class Member, class Class>
    FieldInfo& Field(std::string_view name, Member Class::*member) {
        static_assert(!std::is_function_v<Member>);
        return _info.AddField(name, CodecOf<Member>(), std::bit_cast<FieldInfo::MemberPointer>(member),
                              &Locate<Member, Class>);
    }

    /// A service that the dependency context fills in, by its exact type.
    template <class Service, class Class>
    FieldInfo& Inject(std::string_view name, Ref<Service> Class::*member) {
        FieldInfo& field = Field(name, member);
        field.injected = true;
        return field;
    }

    /// A method that templates, animation events and tools can call by name.
    template <class Result, class Class, class... Args>
    MethodInfo& Method(std::string_view name, Result (Class::*method)(Args...)) {
        return AddMethod<std::remove_cvref_t<Args>...>(name, method, std::index_sequence_for<Args...>{});
    }

    template <class Result, class Class, class... Args>
    MethodInfo& Method(std::string_view name, Result (Class::*method)(Args...) const) {
        return AddMethod<std::remove_cvref_t<Args>...>(name, method, std::index_sequence_for<Args...>{});
    }

private:
    template <class Member, class Class>
    static void* Locate(void* instance, FieldInfo::MemberPointer member) {
        return &(static_cast<T*>(instance)->*std::bit_cast<Member Class::*>(member));
    }

    template <class... Args, class Pointer, std::size_t... Index>
    MethodInfo& AddMethod(std::string_view name, Pointer method, std::index_sequence<Index...>) {
        MethodInfo& info = _info.AddMethod(name);
        (info.parameters.push_back(&CodecOf<Args>()), ...);
        info.call = [method](void* instance, [[maybe_unused]] std::span<void* const> arguments) {
            (void)(static_cast<T*>(instance)->*method)(*static_cast<Args*>(arguments[Index])...);
        };
        return info;
    }

    TypeInfo& _info;
};

namespace detail {

/// A class's table, described as it is made.
template <class T>
struct DescribedTable {
    DescribedTable() {
        if constexpr (Described<T>) {
            Type<T> type(info);
            T::Describe(type);
        }
    }

    TypeInfo info{typeid(T)};
};

/// The table is made and described once, on first use, under the guard of a function's static: another thread that
/// asks meanwhile waits for it. Registered classes have theirs made before `main`.
template <class T>
TypeInfo& MutableTypeOf() {
    static DescribedTable<T> table;
    return table.info;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    return detail::MutableTypeOf<T>();
}

/// Makes a class known by name, so that content can use it and it can be cloned. One stands in the source file of
/// every component; `Base` is the class it derives from directly:
///
///     const RegisterType<HoldButton, ZORBehaviour> kHoldButton("HoldButton");
template <class T, class Base = void>
class RegisterType {
public:
    explicit RegisterType(std::string_view name) {
        TypeInfo& info = detail::MutableTypeOf<T>();
        if constexpr (!std::is_void_v<Base>)
            Type<T>(info).template Extends<Base>();
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
            info.create = []() -> Object* { return new T(); };
        if constexpr (requires { T::template HooksOf<T>(); })
            info.hooks = T::template HooksOf<T>();
        info.Register(name);
    }
};

} // namespace fh

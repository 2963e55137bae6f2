/*
 * Gives fields, properties and methods one callable form, `Member`, working on untyped addresses
 * and `AnyValue` copies. `DeclaredMembers` builds the list for a class from its table and its
 * `ClassExtras`. Callers first turn an object into the declaring class's address with `Within`,
 * then call `get`, `set` or `invoke`.
 */
#include "framework/core/reflection/Member.h"

namespace fh {
namespace {

Member FromField(const FieldInfo& field) {
    Member member{{field}, MemberTypes::Field, field.codec};
    // The accessors hold a reference to the field's description, which must therefore stay in
    // place as long as the member.
    member.get = [&field](void* self) { return AnyValue(*field.codec, field.In(self)); };
    member.set = [&field](void* self, const AnyValue& value) {
        field.codec->Assign(field.In(self), value.Address(*field.codec));
    };
    return member;
}

Member FromMethod(const MethodInfo& method) {
    Member member{{method}, MemberTypes::Method};
    member.parameterCount = method.parameters.size();
    member.invoke = [&method](void* self, std::span<const AnyValue> arguments) {
        if (arguments.size() != method.parameters.size())
            throw std::invalid_argument(fmt::format("{} takes {} arguments", method.name, method.parameters.size()));
        std::vector<void*> addresses;
        // The number of addresses gathered so far is the index of the current argument: for the
        // third it is 2, giving `parameters[2]`. A wrong type throws before the method is called.
        for (const AnyValue& argument : arguments)
            addresses.push_back(argument.Address(*method.parameters[addresses.size()]));
        method.call(self, addresses);
    };
    return member;
}

} // namespace

AnyValue::AnyValue(const Codec& codec, const void* value) : _codec(&codec), _value(codec.Make()) {
    if (_value)
        codec.Assign(_value.get(), value);
}

void* AnyValue::Address(const Codec& expected) const {
    if (!_value || _codec->type != expected.type)
        throw InvalidCast(fmt::format("The value is no {}.", TypeInfo::NameOf(expected.type)));
    return _value.get();
}

void* Member::Within(Instance object) const {
    if (isStatic)
        return nullptr;
    if (!object)
        throw NullReference(fmt::format("{} needs an object.", name));
    // A base class may lie at another address inside the object, so the pointer is adjusted before
    // an accessor casts it.
    return object.type->Upcast(object.address, *declaringType);
}

ClassExtras& ClassExtras::Of(const TypeInfo& type) {
    // What a class declares beyond its fields is registered once with the class and holds for the process.
    static std::unordered_map<const TypeInfo*, ClassExtras> extras;
    return extras[&type];
}

const std::deque<Member>& DeclaredMembers(const TypeInfo& type) {
    // A class's members are the same for the whole process, so they are gathered once.
    static std::unordered_map<const TypeInfo*, std::deque<Member>> cache;
    // The list is filled on the first request only, so extras must be registered before then to
    // appear in it.
    const auto [entry, isNew] = cache.try_emplace(&type);
    if (isNew) {
        const auto end = std::back_inserter(entry->second);
        std::ranges::transform(type.fields, end, FromField);
        std::ranges::copy(ClassExtras::Of(type).members, end);
        std::ranges::transform(type.methods, end, FromMethod);
    }
    return entry->second;
}

} // namespace fh

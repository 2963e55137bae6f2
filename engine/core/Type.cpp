/*
 * Keeps the registry of described classes and finds their fields and methods at run time. Register
 * enters a table under its name and its C++ type, and Of leads from an object to its table. To
 * reach a member, the object's address is converted step by step along the base links to the class
 * that declared it, since a member accessor works only on that class's own address.
 */
#include "engine/core/Type.h"

#include "engine/core/Text.h"

#include <cstdlib>
#include <cxxabi.h>

namespace fh {
namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType;
};

// A function's static, so that it exists as soon as the first RegisterType constant needs it,
// whichever source file is initialized first.
Registry& Registered() {
    static Registry registry;
    return registry;
}

void* InstanceOf(Object& object, const TypeInfo& ancestor) {
    // The cast to void* yields the address of the most derived object, which is the class that Of
    // looks up by typeid. Any other address would make the first conversion in Upcast wrong.
    return TypeInfo::Of(object).Upcast(dynamic_cast<void*>(&object), ancestor);
}

template <class Member>
const Member* FindMember(const TypeInfo* type, std::deque<Member> TypeInfo::*members, std::string_view name) {
    // Starts at the class itself, so its member hides one of the same name in a base.
    for (; type; type = type->base) {
        for (const Member& member : type->*members) {
            if (member.name == name)
                return &member;
        }
    }
    return nullptr;
}

} // namespace

void* FieldInfo::In(Object& object) const {
    return In(InstanceOf(object, *declaringType));
}

void MethodInfo::Invoke(Object& object, std::span<void* const> arguments) const {
    // Only the number of arguments is checked; matching their types is up to the caller.
    if (arguments.size() != parameters.size())
        throw std::invalid_argument(fmt::format("{} takes {} arguments", name, parameters.size()));
    call(InstanceOf(object, *declaringType), arguments);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registered().byName.find(name);
    return found == Registered().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& cppType) {
    const auto found = Registered().byCppType.find(cppType);
    return found == Registered().byCppType.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    // Looks up the exact class: an unregistered class throws even if its base is registered.
    if (const TypeInfo* type = Find(typeid(object)))
        return *type;
    throw std::logic_error(fmt::format("{} is not registered", NameOf(typeid(object))));
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registered().byName)
        types.push_back(type);
    return types;
}

std::string TypeInfo::NameOf(const std::type_info& cppType) {
    if (const TypeInfo* type = Find(cppType))
        return type->name;
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(cppType.name(), nullptr, nullptr, nullptr), std::free);
    return Text::ReplaceAll(readable ? readable.get() : cppType.name(), "fh::", "");
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

void* TypeInfo::Upcast(void* instance, const TypeInfo& ancestor) const {
    for (const TypeInfo* type = this; type != &ancestor; type = type->base) {
        if (!type->base)
            throw std::logic_error(fmt::format("{} is no {}", NameOf(cppType), NameOf(ancestor.cppType)));
        // A base part may lie at another address than the whole object, so each step converts the
        // pointer.
        instance = type->toBase(instance);
    }
    return instance;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindMember(this, &TypeInfo::methods, methodName);
}

void TypeInfo::Register(std::string_view registeredName) {
    name = registeredName;
    if (!Registered().byName.emplace(name, this).second)
        throw std::logic_error(fmt::format("two classes are registered as {}", name));
    Registered().byCppType.emplace(cppType, this);
}

FieldInfo& TypeInfo::AddField(std::string_view fieldName, const Codec& codec, FieldInfo::MemberPointer member,
                              void* (*locate)(void*, FieldInfo::MemberPointer)) {
    // A deque keeps earlier elements in place as it grows, so the returned reference stays valid
    // while more fields are added.
    FieldInfo& field = fields.emplace_back();
    field.name = fieldName;
    field.declaringType = this;
    field.codec = &codec;
    field.member = member;
    field.locate = locate;
    return field;
}

MethodInfo& TypeInfo::AddMethod(std::string_view methodName) {
    MethodInfo& method = methods.emplace_back();
    method.name = methodName;
    method.declaringType = this;
    return method;
}

} // namespace fh

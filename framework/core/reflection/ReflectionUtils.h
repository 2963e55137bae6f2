#pragma once

#include "framework/core/reflection/Member.h"

namespace fh {

using Members = std::vector<const Member*>;

/// Questions about described classes, and access to their members by name.
namespace ReflectionUtils {

// These compare names without regard to case, and prefer the most derived class's member.
const Member* FindMember(Instance parentObject, std::string_view name, MemberTypes kind);
const Member* GetField(Instance parentObject, std::string_view childName);
/// The field's value, or else the property's, or none.
AnyValue GetValue(Instance parentObject, std::string_view childName);
/// Writes the field and the property of that name, whichever there are.
void SetValue(Instance parentObject, std::string_view childName, const AnyValue& childValue);
void SetMethodValue(Instance parent, std::string_view methodName, std::span<const AnyValue> methodValue = {});
/// `parentObject` is itself the list.
AnyValue GetIndexValue(const AnyValue& parentObject, std::string_view collectionName, int collectionIndex);

const std::vector<const TypeInfo*>& GetSubclassesOfTypeInSameAssembly(const TypeInfo* type, bool includeOwnType = false,
                                                                      bool includeAbstract = false);

// Both ascend by the values read as unsigned numbers.
const std::vector<std::string>& GetEnumNames(const EnumCodec& enumType);
const std::vector<int>& GetEnumValues(const EnumCodec& enumType);
/// Takes a name, a number or names joined by commas. An unknown name is logged and gives the first value.
std::optional<int> TryParseEnum(const EnumCodec* enumType, std::string_view value);

// The class's own members come first, then those of its bases.
const Members& GetMethodInfos(const TypeInfo& type);
const Members& GetFieldInfos(const TypeInfo& type);
const Members& GetPropertyInfos(const TypeInfo& type);
const Members& GetPropertyAndFieldInfos(const TypeInfo& type);
/// The fields of the root-most class come first.
Members GetAllFields(const TypeInfo* type);

// These throw `InvalidCast` for a method.
const Codec& GetMemberType(const Member& member);
AnyValue GetMemberValue(const Member& member, Instance object);
void SetMemberValue(const Member& member, Instance object, const AnyValue& value);

bool IsEnumerableType(const Codec& type);
bool IsGenericList(const Codec& type);
bool IsGeneric(const Codec& type);

template <class T>
std::vector<std::pair<const Member*, const T*>> GetMemberInfosWithAttribute(const TypeInfo& type) {
    std::vector<std::pair<const Member*, const T*>> marked;
    for (const Member* member : GetPropertyAndFieldInfos(type)) {
        if (const T* attribute = member->FindAttribute<T>())
            marked.emplace_back(member, attribute);
    }
    return marked;
}

template <class A>
std::vector<std::pair<const A*, const Member*>> GetPropertiesWithAttribute(Instance obj) {
    std::vector<std::pair<const A*, const Member*>> marked;
    for (const auto& [member, attribute] : GetMemberInfosWithAttribute<A>(*obj.type)) {
        if (member->kind == MemberTypes::Property)
            marked.emplace_back(attribute, member);
    }
    return marked;
}

template <class T>
Members GetMemberInfosOfType(const TypeInfo& type) {
    Members members = GetPropertyAndFieldInfos(type);
    std::erase_if(members, [](const Member* member) { return member->codec->type != typeid(T); });
    return members;
}

} // namespace ReflectionUtils

/// Marks a member or a class that a tool wrote.
struct CompilerGeneratedAttribute {};

/// A set of classes. The program is one: `Assembly{TypeInfo::All()}`.
struct Assembly {
    /// A null entry stands for a class that was looked for and not found.
    std::vector<const TypeInfo*> types;
};

/// Lists classes, and tells written members from generated ones.
namespace AssemblyExtensions {

std::vector<const TypeInfo*> GetLoadableTypes(const Assembly* assembly);
std::vector<const TypeInfo*> GetDefinedTypes(const Assembly* assembly);
Members GetMutableStaticFields(const TypeInfo& type);
Members GetMutableStaticProperties(const TypeInfo& type);

bool IsCompilerGenerated(const MemberInfo& member);
bool HasGeneratedName(const MemberInfo& member);
bool IsAutomaticPropertyBackingField(const MemberInfo& field);
bool IsAnonymousMethodCacheField(const MemberInfo& field);
bool IsClosureType(const TypeInfo& type);

} // namespace AssemblyExtensions

} // namespace fh

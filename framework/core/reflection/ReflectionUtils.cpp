/*
 * Looks up and uses members by name, and lists the members, subclasses and enum values of
 * described types. Most lists rest on `DeclaredMembers`, joined along the base classes and kept by
 * `Cached`, so callers get references that stay valid. Reads and writes of data members end in
 * `GetMemberValue` and `SetMemberValue`, which refuse methods and find the right address in the
 * object.
 */
#include "framework/core/reflection/ReflectionUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace fh {
namespace {

/// Works `compute` out once for each key, at each place that calls this.
template <class Key, class Compute>
const auto& Cached(const Key& key, Compute compute) {
    // What is worked out depends on the class alone, so one answer serves the whole process.
    static std::map<Key, decltype(compute())> cache;
    // `compute` runs before `emplace` and may itself come back to this cache, as `WithInherited`
    // does for a base class. Map nodes do not move, so references handed out earlier survive later
    // insertions. Keys hold addresses of descriptions, which must outlive the cache.
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, compute()).first->second;
}

// The pointers lead into the lists kept by `DeclaredMembers`, so they stay valid after the call.
template <class Test>
Members DeclaredWhere(const TypeInfo& type, Test test) {
    Members members;
    for (const Member& member : DeclaredMembers(type)) {
        if (test(member))
            members.push_back(&member);
    }
    return members;
}

Members Declared(const TypeInfo& type, MemberTypes kind) {
    return DeclaredWhere(type, [&](const Member& member) { return member.kind == kind; });
}

Members Joined(Members first, const Members& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Members& WithInherited(const TypeInfo& type, MemberTypes kind) {
    // The class's own members come first, then those of each base in turn. For C derived from B
    // derived from A the order is C, B, A, and a search from the front meets the most derived
    // member first.
    return Cached(std::pair(&type, kind), [&]() -> Members {
        return Joined(Declared(type, kind), type.base ? WithInherited(*type.base, kind) : Members());
    });
}

void RequireData(const Member& member) {
    if (member.kind == MemberTypes::Method)
        throw InvalidCast("Unexpected MemberInfo.MemberType: " + NameOf(member.kind));
}

bool IsGeneratedName(std::string_view name) {
    return name.starts_with('<') || name.starts_with('$');
}

} // namespace

namespace ReflectionUtils {

// Letter case is ignored and static members are skipped. The nearest class wins when a base has a
// member of the same name. A null object and an unknown name both give null.
const Member* FindMember(Instance parentObject, std::string_view name, MemberTypes kind) {
    if (!parentObject)
        return nullptr;
    for (const Member* member : WithInherited(*parentObject.type, kind)) {
        if (!member->isStatic && Text::ToLower(member->name) == Text::ToLower(name))
            return member;
    }
    return nullptr;
}

const Member* GetField(Instance parentObject, std::string_view childName) {
    return FindMember(parentObject, childName, MemberTypes::Field);
}

AnyValue GetValue(Instance parentObject, std::string_view childName) {
    // Fields are tried before properties, and the first match is returned. An unknown name gives
    // an empty value rather than an exception.
    for (const MemberTypes kind : {MemberTypes::Field, MemberTypes::Property}) {
        if (const Member* member = FindMember(parentObject, childName, kind))
            return GetMemberValue(*member, parentObject);
    }
    return {};
}

// A name that matches nothing leaves the object unchanged and raises no error, while a match that
// has no setter throws.
void SetValue(Instance parentObject, std::string_view childName, const AnyValue& childValue) {
    for (const MemberTypes kind : {MemberTypes::Field, MemberTypes::Property}) {
        if (const Member* member = FindMember(parentObject, childName, kind))
            SetMemberValue(*member, parentObject, childValue);
    }
}

void SetMethodValue(Instance parent, std::string_view methodName, std::span<const AnyValue> methodValue) {
    const Member* method = FindMember(parent, methodName, MemberTypes::Method);
    // Unlike the value accessors, a call to an unknown name throws.
    if (!method)
        throw std::invalid_argument(fmt::format("There is no method {}.", methodName));
    method->invoke(method->Within(parent), methodValue);
}

AnyValue GetIndexValue(const AnyValue& parentObject, std::string_view, int collectionIndex) {
    if (!parentObject || !IsGenericList(parentObject.GetCodec()))
        throw InvalidCast("The value is no list.");
    // The cast to `ListCodec` relies on the kind check above.
    const auto& codec = static_cast<const ListCodec&>(parentObject.GetCodec());
    const void* list = parentObject.Address(codec);
    // A negative index turns into a huge unsigned number, -1 into the largest one, so the single
    // comparison below rejects both ends of the range.
    const auto index = static_cast<std::size_t>(collectionIndex);
    if (index >= codec.Size(list))
        throw std::out_of_range("collectionIndex");
    return {codec.Element(), codec.At(list, index)};
}

const std::vector<const TypeInfo*>& GetSubclassesOfTypeInSameAssembly(const TypeInfo* type, bool includeOwnType,
                                                                      bool includeAbstract) {
    // The flags are part of the key, since each combination gives a different list. The answer is
    // fixed at the first call, so classes must be registered before it.
    return Cached(std::tuple(type, includeOwnType, includeAbstract), [&] {
        std::vector<const TypeInfo*> types = TypeInfo::All();
        // A null `type` erases every entry and so gives an empty list. A class without a `create`
        // function counts as abstract.
        std::erase_if(types, [&](const TypeInfo* other) {
            return !type || !other->IsA(*type) || (other == type && !includeOwnType) ||
                   (!other->create && !includeAbstract);
        });
        return types;
    });
}

const std::vector<std::string>& GetEnumNames(const EnumCodec& enumType) {
    return Cached(&enumType, [&] {
        std::vector<std::string> names;
        // Names follow the order of `GetEnumValues`, so an index into one list fits the other.
        for (const int value : GetEnumValues(enumType))
            names.push_back(enumType.Table().NameOf(value));
        return names;
    });
}

const std::vector<int>& GetEnumValues(const EnumCodec& enumType) {
    return Cached(&enumType, [&] {
        std::vector<int> values;
        for (const EnumTable::Entry& entry : enumType.Table().Entries())
            values.push_back(entry.value);
        // Comparing as unsigned puts negative values last: -1, 0, 2 become 0, 2, -1.
        std::sort(values.begin(), values.end(), std::less<unsigned>());
        return values;
    });
}

std::optional<int> TryParseEnum(const EnumCodec* enumType, std::string_view value) {
    if (!enumType) {
        Log::Error("[ENUM PARSE FAILED] Null enum type.");
        return std::nullopt;
    }
    const std::string typeName = TypeInfo::NameOf(enumType->type);
    if (value.empty()) {
        Log::Error("[ENUM PARSE FAILED] Null or empty value. type {}", typeName);
        return std::nullopt;
    }

    // Starts at 0 and gathers the bits of the comma-separated names: values 1 and 4 give 5. One
    // unknown name empties the result, and later names cannot fill it again.
    std::optional<int> flags = 0;
    for (const std::string_view name : Text::Split(value, ",")) {
        const std::optional<int> flag = enumType->Table().ValueOf(name);
        flags = flags && flag ? std::optional(*flags | *flag) : std::nullopt;
    }
    if (flags)
        return flags;
    const std::vector<int>& values = GetEnumValues(*enumType);
    Log::Error("[ENUM PARSE FAILED] {} {} in type {}", values.empty() ? "Zero length enum." : "Could not find value.",
               value, typeName);
    // A failed parse still returns the first value in unsigned order if the enum has one, so a
    // filled result does not prove that the text was valid.
    return values.empty() ? std::nullopt : std::optional(values.front());
}

const Members& GetMethodInfos(const TypeInfo& type) {
    return WithInherited(type, MemberTypes::Method);
}

const Members& GetFieldInfos(const TypeInfo& type) {
    return WithInherited(type, MemberTypes::Field);
}

const Members& GetPropertyInfos(const TypeInfo& type) {
    return WithInherited(type, MemberTypes::Property);
}

const Members& GetPropertyAndFieldInfos(const TypeInfo& type) {
    // Properties come before all fields here, inherited ones included, whereas `GetValue` prefers
    // fields.
    return Cached(&type, [&] { return Joined(GetPropertyInfos(type), GetFieldInfos(type)); });
}

Members GetAllFields(const TypeInfo* type) {
    // Recursion reaches the root class first, so base fields precede derived ones, the reverse of
    // `GetFieldInfos`. A null type ends it with an empty list, and the result is built anew on
    // each call.
    return type ? Joined(GetAllFields(type->base), Declared(*type, MemberTypes::Field)) : Members();
}

const Codec& GetMemberType(const Member& member) {
    // Methods carry no codec, so they must be refused before the pointer is followed.
    RequireData(member);
    return *member.codec;
}

AnyValue GetMemberValue(const Member& member, Instance object) {
    RequireData(member);
    // For a static member `Within` gives null, so `object` may be empty; for others an empty
    // object throws.
    return member.get(member.Within(object));
}

void SetMemberValue(const Member& member, Instance object, const AnyValue& value) {
    RequireData(member);
    if (!member.set)
        throw std::invalid_argument(member.name + " cannot be written.");
    member.set(member.Within(object), value);
}

bool IsEnumerableType(const Codec& type) {
    // A string counts as enumerable, so callers that want only collections must exclude it
    // themselves.
    return type.kind == ValueKind::List || type.kind == ValueKind::Map || type.kind == ValueKind::String;
}

bool IsGenericList(const Codec& type) {
    return type.kind == ValueKind::List;
}

bool IsGeneric(const Codec& type) {
    // Texts and vectors are templates only by the way their libraries are written.
    const bool isPlain = type.kind < ValueKind::Enum;
    // The plain check depends on the order of `ValueKind`: a kind placed before `Enum` is never
    // reported as generic.
    return !isPlain && TypeInfo::NameOf(type.type).ends_with('>');
}

} // namespace ReflectionUtils

namespace AssemblyExtensions {

std::vector<const TypeInfo*> GetLoadableTypes(const Assembly* assembly) {
    if (!assembly)
        throw std::invalid_argument("assembly");
    std::vector<const TypeInfo*> types = assembly->types;
    // `erase` returns how many null entries it removed, and the loop logs one error for each.
    // Three nulls give three messages, and the remaining types are still returned.
    for (std::size_t missing = std::erase(types, nullptr); missing > 0; --missing)
        Log::Error("LoaderException: a class is not registered");
    return types;
}

std::vector<const TypeInfo*> GetDefinedTypes(const Assembly* assembly) {
    return GetLoadableTypes(assembly);
}

Members GetMutableStaticFields(const TypeInfo& type) {
    // Covers only what this very class declares; statics of its bases must be asked for on the
    // base.
    return DeclaredWhere(type, [](const Member& member) {
        return member.kind == MemberTypes::Field && member.isStatic && !member.isConstant &&
               !HasGeneratedName(member) && !IsCompilerGenerated(member) && !IsAnonymousMethodCacheField(member);
    });
}

Members GetMutableStaticProperties(const TypeInfo& type) {
    return DeclaredWhere(type, [](const Member& member) {
        // A property counts as mutable when it has a setter, so no constant check is needed.
        return member.kind == MemberTypes::Property && member.isStatic && member.set;
    });
}

bool IsCompilerGenerated(const MemberInfo& member) {
    return member.FindAttribute<CompilerGeneratedAttribute>() != nullptr;
}

bool HasGeneratedName(const MemberInfo& member) {
    return IsGeneratedName(member.name);
}

bool IsAutomaticPropertyBackingField(const MemberInfo& field) {
    return IsCompilerGenerated(field) && field.name.ends_with("BackingField");
}

bool IsAnonymousMethodCacheField(const MemberInfo& field) {
    return field.name.starts_with("CS$<>") || field.name.starts_with("<>f__am");
}

bool IsClosureType(const TypeInfo& type) {
    const auto mentions = [&](std::string_view word) { return type.name.find(word) != std::string::npos; };
    // The name form, the marker and one of the two words must all be present, so an ordinary class
    // whose name merely contains "DisplayClass" is not matched.
    return IsGeneratedName(type.name) && IsCompilerGenerated(ClassExtras::Of(type).markers) &&
           (mentions("DisplayClass") || mentions("AnonStorey"));
}

} // namespace AssemblyExtensions
} // namespace fh

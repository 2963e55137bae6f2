/*
 * Estimates how many bytes an object and everything it leads to take up, walking the reflection
 * tables instead of the heap. SizeOf chooses by the kind of a codec, and the helpers for fields,
 * lists, maps, holders and references call it again for their parts, so the whole walk is one
 * recursion. References is shared by that walk: it keeps an object reached by two paths from being
 * counted in full twice, and it ends cycles.
 */
#include "framework/core/utilities/GameObjectUtils.h"

namespace fh::GameObjectUtils {
namespace {

constexpr int PointerSize = 8;

/// What has been counted already.
/// Kept between calls on purpose: with `clearAfter` false, the next estimate skips what this one counted.
std::set<const void*> References;

int SizeOf(const Codec& codec, const void* value);

// The recursion reaches the root type first, which adds 8 once for the whole object. Each level
// then adds its own fields, read through the pointer that toBase adjusted for it.
int SizeOfFields(const TypeInfo& type, void* record) {
    int size = type.base ? SizeOfFields(*type.base, type.toBase(record)) : PointerSize;
    for (const FieldInfo& field : type.fields)
        size += SizeOf(*field.codec, field.In(record));
    return size;
}

// A list of three ints gives 8 + 3 * 4 = 20.
int SizeOfList(const ListCodec& codec, const void* list) {
    int size = PointerSize;
    for (std::size_t index = 0; index < codec.Size(list); ++index)
        size += SizeOf(codec.Element(), codec.At(list, index));
    return size;
}

int SizeOfMap(const MapCodec& codec, const void* map) {
    int size = PointerSize;
    codec.ForEach(map, [&](const void* key, const void* value) {
        size += SizeOf(codec.Key(), key) + SizeOf(codec.Element(), value);
    });
    return size;
}

int SizeOfHeld(const HolderCodec& codec, const void* holder) {
    const void* value = codec.Get(holder);
    // The address is recorded before the descent, so a value that leads back to itself adds just 8
    // the second time.
    return value && References.insert(value).second ? SizeOf(codec.Element(), value) : PointerSize;
}

int SizeOfTarget(const ReferenceCodec& codec, const void* reference) {
    const Instance target = codec.Get(reference);
    return target && References.insert(target.address).second ? SizeOfFields(*target.type, target.address)
                                                              : PointerSize;
}

int SizeOf(const Codec& codec, const void* value) {
    switch (codec.kind) {
    case ValueKind::Bool:
        return sizeof(bool);
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Enum:
        return sizeof(int);
    case ValueKind::Vec3:
        return sizeof(Vec3);
    case ValueKind::Vec4:
    case ValueKind::Color:
    case ValueKind::Big:
        return sizeof(Vec4);
    case ValueKind::String:
        // The length is in bytes, so "abc" gives 8 + 3 = 11.
        return PointerSize + static_cast<int>(static_cast<const std::string*>(value)->size());
    case ValueKind::Record:
        return SizeOfFields(static_cast<const RecordCodec&>(codec).Table(), const_cast<void*>(value));
    case ValueKind::List:
        return SizeOfList(static_cast<const ListCodec&>(codec), value);
    case ValueKind::Map:
        return SizeOfMap(static_cast<const MapCodec&>(codec), value);
    case ValueKind::Nullable:
    case ValueKind::Cell:
        return SizeOfHeld(static_cast<const HolderCodec&>(codec), value);
    case ValueKind::Reference:
        return SizeOfTarget(static_cast<const ReferenceCodec&>(codec), value);
    default:
        return PointerSize;
    }
}

} // namespace

int EstimateMonoSizeOfObject(Instance obj, bool clearBefore, bool clearAfter) {
    if (clearBefore)
        References.clear();
    int size = 0;
    // With `clearBefore` false, an object that an earlier call counted gives 0 here, not 8.
    if (References.insert(obj.address).second)
        size = obj ? SizeOfFields(*obj.type, obj.address) : PointerSize;
    if (clearAfter)
        References.clear();
    return size;
}

} // namespace fh::GameObjectUtils

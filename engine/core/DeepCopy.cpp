/*
 * Copies a described value into another of the same type by switching on the codec's kind and
 * recursing through lists, maps, holders and records. Kinds without parts are assigned whole.
 * `remap` is passed down unchanged and applied where an object is referred to: in references and
 * in the targets of calls.
 */
#include "engine/core/Json.h"

namespace fh::Serializer {
namespace {

using Remap = std::function<Object*(Object*)>;

void CopyFields(const TypeInfo& type, void* to, void* from, const Remap& remap) {
    if (type.base)
        CopyFields(*type.base, type.toBase(to), type.toBase(from), remap);
    for (const FieldInfo& field : type.fields) {
        if (!field.injected)
            DeepCopy(*field.codec, field.In(to), field.In(from), remap);
    }
}

void CopyList(const ListCodec& codec, void* to, const void* from, const Remap& remap) {
    codec.Refill(to, codec.Size(from));
    for (std::size_t index = 0; index < codec.Size(from); ++index)
        DeepCopy(codec.Element(), codec.At(to, index), codec.At(from, index), remap);
}

void CopyMap(const MapCodec& codec, void* to, const void* from, const Remap& remap) {
    codec.Clear(to);
    const auto renew = codec.Renewer(to);
    codec.ForEach(from,
                  [&](const void* key, const void* value) { DeepCopy(codec.Element(), renew(key), value, remap); });
}

void CopyHeld(const HolderCodec& codec, void* to, const void* from, const Remap& remap) {
    // Clearing first lets an empty source give an empty copy. It also drops a pointee that a
    // record's assignment may have left shared with the source, so that the update does not write
    // into the original.
    codec.Clear(to);
    if (const void* value = codec.Get(from))
        codec.Update(to, [&](void* copy) { DeepCopy(codec.Element(), copy, value, remap); });
}

Object* Remapped(Object* object, const Remap& remap) {
    // Null is not passed to `remap`, and an empty `remap` keeps the object itself.
    return object && remap ? remap(object) : object;
}

} // namespace

void DeepCopy(const Codec& codec, void* to, const void* from, const Remap& remap) {
    switch (codec.kind) {
    case ValueKind::List:
        return CopyList(static_cast<const ListCodec&>(codec), to, from, remap);
    case ValueKind::Map:
        return CopyMap(static_cast<const MapCodec&>(codec), to, from, remap);
    case ValueKind::Nullable:
    case ValueKind::Cell:
        return CopyHeld(static_cast<const HolderCodec&>(codec), to, from, remap);
    case ValueKind::Reference: {
        const auto& reference = static_cast<const ReferenceCodec&>(codec);
        reference.Set(to, Remapped(reference.Get(from), remap));
        return;
    }
    case ValueKind::Call: {
        auto& call = *static_cast<MethodCall*>(to) = *static_cast<const MethodCall*>(from);
        call.target = Remapped(call.target.Get(), remap);
        return;
    }
    case ValueKind::Record:
        // The assignment brings along the members that the record does not describe.
        codec.Assign(to, from);
        return CopyFields(static_cast<const RecordCodec&>(codec).Table(), to, const_cast<void*>(from), remap);
    default:
        return codec.Assign(to, from);
    }
}

// Both objects must have the same dynamic type, since the fields of `from` are applied to both.
// Unlike a record, nothing is assigned whole, so members without a description keep their values
// in `to`.
void DeepCopy(Object& to, const Object& from, const Remap& remap) {
    CopyFields(TypeInfo::Of(from), dynamic_cast<void*>(&to), const_cast<void*>(dynamic_cast<const void*>(&from)),
               remap);
}

} // namespace fh::Serializer

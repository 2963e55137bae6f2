/*
 * Walks a value by its codecs and throws at the first needed value that is null. Records, lists,
 * maps and holders are opened in turn by recursion, and plain values end it.
 */
#include "game/persistence/NullCheck.h"

#include "engine/core/Json.h"

namespace fh {
namespace {

void Visit(const Codec& codec, const void* value, const std::string& member);

// A field marked `MayBeNull` is skipped with everything beneath it. The cast only satisfies `In`;
// nothing is written.
void VisitRecord(const TypeInfo& table, const void* record) {
    for (const FieldInfo& field : table.fields) {
        if (!field.FindAttribute<MayBeNull>())
            Visit(*field.codec, field.In(const_cast<void*>(record)), field.name);
    }
}

// `member` is the nearest field's name, for the error. List and map entries have none of their
// own, so a null flag inside `_battlePassData` is reported under that name, while the list itself
// may be absent.
void Visit(const Codec& codec, const void* value, const std::string& member) {
    if (codec.kind == ValueKind::Record) {
        VisitRecord(static_cast<const RecordCodec&>(codec).Table(), value);
    } else if (codec.kind == ValueKind::List) {
        const auto& list = static_cast<const ListCodec&>(codec);
        for (std::size_t i = 0; i < list.Size(value); ++i)
            Visit(list.Element(), list.At(value, i), member);
    } else if (codec.kind == ValueKind::Map) {
        const auto& map = static_cast<const MapCodec&>(codec);
        map.ForEach(value, [&](const void*, const void* entry) { Visit(map.Element(), entry, member); });
    } else if (codec.kind == ValueKind::Cell || codec.kind == ValueKind::Nullable) {
        const auto& holder = static_cast<const HolderCodec&>(codec);
        if (const void* held = holder.Get(value))
            Visit(holder.Element(), held, member);
        // A list that is missing altogether is made when it is first needed.
        else if (holder.Element().kind != ValueKind::List)
            throw DataError("a value that the game needs is null", member);
    }
}

} // namespace

void RequireNoNulls(const Codec& codec, const void* value) {
    Visit(codec, value, {});
}

} // namespace fh

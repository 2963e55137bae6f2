#pragma once

#include "engine/core/Type.h"

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace fh {

/// Only declared here. Include <nlohmann/json.hpp> where a document must be taken apart by hand.
using Json = nlohmann::ordered_json;

/// A document that is no JSON, or does not fit the type it is read into.
class DataError : public std::runtime_error {
public:
    explicit DataError(std::string problem, std::string path = {});

    /// The keys and indexes that lead to the value at fault: "_waves/2/_id".
    std::string path;
    std::string problem;
};

/// Every mistake found in one pass over a content document. It reads as the first of them.
class DataErrors : public DataError {
public:
    explicit DataErrors(std::vector<DataError> all);

    std::vector<DataError> all;
};

/// Finds what content names: objects of the same file, assets and methods.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;

    virtual void Resolve(std::string_view name, const ReferenceCodec& codec, void* reference) = 0;
    virtual MethodCall ResolveCall(std::string_view text) = 0;
    /// The names that one entry of a list of references stands for: itself, or several for "Row/*".
    virtual std::vector<std::string> Expand(std::string_view name) { return {std::string(name)}; }
};

/// Reads and writes described values.
///
/// A record is an object of its fields in order, base class first. A cell is {"Value": v, "HasValue": true}. An
/// enumeration is its number as a value and its name as a key. Reading fills records and maps in place, so whatever the
/// document lacks keeps its default; lists are replaced and map entries built new. Null empties a `std::shared_ptr`, a
/// `std::optional` or a `Cell`, and is an error for anything else.
namespace Serializer {

/// For stored documents: types must match exactly and unknown keys are ignored. Throws `DataError`.
void ReadStored(const Json& json, const Codec& codec, void* value);
void ReadStored(std::string_view text, const Codec& codec, void* value);

/// For content: unknown keys are errors, and reading goes on past one, so that a `DataErrors` lists them all. Any value
/// may be given as text: "3", "0 1.5 2", "gold/0.5", an
/// enumeration's name, "a b c" for a list (or "a b, c d" when the entries have blanks), a bare value for a cell.
void ReadAuthored(const Json& json, const Codec& codec, void* value, ReferenceResolver* resolver);
void ReadAuthored(const Json& json, Object& object, ReferenceResolver* resolver);
void ReadAuthoredText(std::string_view text, const Codec& codec, void* value);

/// One line of JSON.
std::string Write(const Codec& codec, const void* value);

/// Copies field by field, making new cells and pointees; `remap` gives the replacement of each referenced object.
void DeepCopy(const Codec& codec, void* to, const void* from, const std::function<Object*(Object*)>& remap = {});
void DeepCopy(Object& to, const Object& from, const std::function<Object*(Object*)>& remap);

/// Bounds the memory that parsing may take, which tiny values ("[{},{},…]") make many times the text's size. A late
/// save holds about 3,000 values; a document of the cloud holds a save as one.
inline constexpr std::size_t kMostValues = std::size_t{1} << 16;

/// Throws `DataError` when objects and lists nest deeper than `deepest` anywhere in `text`, which the parser would
/// otherwise follow as deep as the stack goes, or when it holds more than `mostValues` values.
void CheckNesting(std::string_view text, int deepest, std::size_t mostValues);
/// Parses JSON that may come from anywhere: nesting and the number of values are bounded. Throws `DataError`.
Json Parse(std::string_view text);

} // namespace Serializer

template <class T>
std::string ToJson(const T& value) {
    return Serializer::Write(CodecOf<T>(), &value);
}

/// Overlays a stored document on `value`. Throws `DataError`, leaving `value` partly filled.
template <class T>
void FromJson(std::string_view text, T& value) {
    Serializer::ReadStored(text, CodecOf<T>(), &value);
}

/// A copy that shares no cell or pointee with `value`.
template <class T>
T DeepCopyOf(const T& value) {
    T copy{};
    Serializer::DeepCopy(CodecOf<T>(), &copy, &value);
    return copy;
}

} // namespace fh

/*
 * Turns JSON text into described values in two stages. `Parse` first scans the raw text for its
 * limits, then lets the library's parser feed `DocumentBuilder`, which assembles the document.
 * `Reader` then walks document and codec together, recursing through `Read` and writing into the
 * memory it is given. A failure is thrown as a `DataError` and picks up its path on the way out,
 * one step per record, list or map. Content collects the failures of sibling entries and throws
 * them together, while a stored document stops at the first.
 */
#include "engine/core/Json.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace fh {
namespace {

// A document of 64 levels still passes; the 65th throws.
constexpr int kDeepestNesting = 64;

// Limits, in both directions and with the bound included, the exponent of a big number given as an
// object. Two such exponents can be added without overflowing 64 bits.
constexpr std::int64_t kLargestStoredExponent = 1'000'000'000'000'000;

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

[[noreturn]] void Mismatch(const Json& json, std::string_view expected) {
    constexpr std::size_t kLongestQuote = 60;
    // Dumped as plain ASCII, so that the cut below cannot split a multi-byte character. Bad UTF-8
    // is replaced, because the dump would otherwise throw an error of its own.
    const std::string found = json.dump(-1, ' ', true, Json::error_handler_t::replace);
    throw DataError(fmt::format("expected {}, found {}", expected, found.substr(0, kLongestQuote)));
}

template <class Step>
DataError Prefixed(const Step& step, const DataError& error) {
    // Paths grow from the inside out: "_id" becomes "2/_id" and then "_waves/2/_id". The new error
    // is built from `problem`, since the message already contains the old path.
    return DataError(error.problem, fmt::format("{}{}{}", step, error.path.empty() ? "" : "/", error.path));
}

/// Runs `read` and, should it fail, adds `step` to the front of each failure's path.
template <class Step, class Read>
void Within(const Step& step, Read read) {
    // `DataErrors` derives from `DataError`, so it has to be caught first; otherwise a batch would
    // shrink to its first mistake.
    try {
        read();
    } catch (const DataErrors& errors) {
        std::vector<DataError> all;
        for (const DataError& error : errors.all)
            all.push_back(Prefixed(step, error));
        throw DataErrors(std::move(all));
    } catch (const DataError& error) {
        throw Prefixed(step, error);
    }
}

/// The mistakes met in the entries of one record, list or table.
class Mistakes {
public:
    /// Reads one entry. Content goes on past a mistake, so that one pass finds them all; a stored document stops.
    template <class Step, class Read>
    void Entry(bool goOn, const Step& step, Read read) {
        if (!goOn)
            return Within(step, read);
        try {
            Within(step, read);
        } catch (const DataErrors& errors) {
            _found.insert(_found.end(), errors.all.begin(), errors.all.end());
        } catch (const DataError& error) {
            _found.push_back(error);
        }
    }

    // To be called after the last entry, as the mistakes kept by `Entry` are otherwise lost. A
    // lone mistake is thrown as a plain `DataError`; an enclosing `Entry` takes either form.
    void Report() {
        if (_found.size() == 1)
            throw _found.front();
        if (!_found.empty())
            throw DataErrors(std::move(_found));
    }

private:
    std::vector<DataError> _found;
};

/// Fills described values from JSON, by the rules for stored documents or those for content.
class Reader {
public:
    Reader(bool authored, ReferenceResolver* resolver) : _authored(authored), _resolver(resolver) {}

    void Read(const Json& json, const Codec& codec, void* value) {
        switch (codec.kind) {
        case ValueKind::Bool:
            As<bool>(value) = ReadBool(json);
            break;
        case ValueKind::Int:
            As<int>(value) = ReadInteger<int>(json);
            break;
        case ValueKind::Int64:
            As<std::int64_t>(value) = ReadInteger<std::int64_t>(json);
            break;
        case ValueKind::UInt64:
            As<std::uint64_t>(value) = ReadInteger<std::uint64_t>(json);
            break;
        case ValueKind::Float:
            As<float>(value) = ReadFloat(json);
            break;
        case ValueKind::Double:
            As<double>(value) = ReadNumber(json);
            break;
        case ValueKind::String:
            As<std::string>(value) = ReadText(json);
            break;
        case ValueKind::Vec2:
            As<Vec2>(value) = ReadVector<Vec2>(json);
            break;
        case ValueKind::Vec3:
            As<Vec3>(value) = ReadVector<Vec3>(json);
            break;
        case ValueKind::Vec4:
            As<Vec4>(value) = ReadVector<Vec4>(json);
            break;
        case ValueKind::Color:
            As<Color>(value) = Parsed(json, Color::Parse, "a colour");
            break;
        case ValueKind::Big:
            As<BigDouble>(value) = ReadBig(json);
            break;
        case ValueKind::Date:
            As<DateTime>(value) = Parsed(json, DateTime::Parse, "a date");
            break;
        case ValueKind::Call:
            // Stored documents are read without a resolver, so a call in one is an error.
            As<MethodCall>(value) = Resolver().ResolveCall(ReadText(json));
            break;
        case ValueKind::Enum:
            ReadEnum(json, static_cast<const EnumCodec&>(codec), value);
            break;
        case ValueKind::Reference:
            ReadReference(json, static_cast<const ReferenceCodec&>(codec), value);
            break;
        case ValueKind::Record:
            ReadRecord(json, static_cast<const RecordCodec&>(codec).Table(), value);
            break;
        case ValueKind::List:
            ReadList(json, static_cast<const ListCodec&>(codec), value);
            break;
        case ValueKind::Map:
            ReadMap(json, static_cast<const MapCodec&>(codec), value);
            break;
        case ValueKind::Nullable:
        case ValueKind::Cell:
            ReadHeld(json, static_cast<const HolderCodec&>(codec), value);
            break;
        case ValueKind::Opaque:
            throw DataError(fmt::format("a {} cannot be read", TypeInfo::NameOf(codec.type)));
        }
    }

    void ReadRecord(const Json& json, const TypeInfo& type, void* record) {
        if (!json.is_object())
            Mismatch(json, "a record");
        Mistakes mistakes;
        // The loop runs over the document's keys, not the type's fields, so a field that is not
        // mentioned is not touched. An injected field counts as unknown: an error in content,
        // passed over in a stored document.
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            mistakes.Entry(_authored, entry.key(), [&] {
                const FieldInfo* field = type.FindField(entry.key());
                // A field may belong to a base class, so the record's address is moved to that
                // part before the field is located in it.
                if (field && !field->injected)
                    Read(*entry, *field->codec, field->In(type.Upcast(record, *field->declaringType)));
                else if (_authored)
                    throw DataError(fmt::format("{} has no such field", TypeInfo::NameOf(type.cppType)));
            });
        }
        mistakes.Report();
    }

private:
    bool IsAuthoredText(const Json& json) const { return _authored && json.is_string(); }

    ReferenceResolver& Resolver() const {
        if (!_resolver)
            throw DataError("nothing can be referred to here");
        return *_resolver;
    }

    static const std::string& ReadText(const Json& json) {
        if (!json.is_string())
            Mismatch(json, "a text");
        return json.get_ref<const std::string&>();
    }

    template <class T>
    static T Parsed(const Json& json, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
        const std::optional<T> value = parse(ReadText(json));
        if (!value)
            Mismatch(json, expected);
        return *value;
    }

    bool ReadBool(const Json& json) const {
        if (IsAuthoredText(json) && (json == "true" || json == "false"))
            return json == "true";
        if (!json.is_boolean())
            Mismatch(json, "true or false");
        return json.get<bool>();
    }

    double ReadNumber(const Json& json) const {
        if (IsAuthoredText(json))
            return Parsed(json, Text::ParseNumber, "a number");
        if (!json.is_number())
            Mismatch(json, "a number");
        return json.get<double>();
    }

    float ReadFloat(const Json& json) const {
        const double number = ReadNumber(json);
        // Checked while still a double, because converting a value beyond a float's range is
        // undefined: 1e39 is refused, as the largest float is about 3.4e38.
        if (std::abs(number) > std::numeric_limits<float>::max())
            Mismatch(json, "a smaller number");
        return static_cast<float>(number);
    }

    template <class Integer>
    Integer ReadInteger(const Json& json) const {
        // The library keeps unsigned and signed integers apart. Both are tested in their own
        // 64-bit type, so that large ones do not pass through a double.
        if (json.is_number_unsigned() && std::in_range<Integer>(json.get<std::uint64_t>()))
            return json.get<Integer>();
        if (json.type() == Json::value_t::number_integer && std::in_range<Integer>(json.get<std::int64_t>()))
            return json.get<Integer>();
        // Content may also give a whole number as text or with a fraction of zero. The comparison
        // refuses the rest: neither 2.5 nor, for an `int`, 3000000000 can come back equal from the
        // integer type.
        if (_authored) {
            const double number = ReadNumber(json);
            if (static_cast<double>(Saturate<Integer>(number)) == number)
                return Saturate<Integer>(number);
        }
        Mismatch(json, "a whole number in range");
    }

    template <class Vector>
    Vector ReadVector(const Json& json) const {
        // Text becomes a list of texts, which `ReadFloat` parses one by one, so "0 1.5 2" goes the
        // same way as [0, 1.5, 2].
        const Json parts = IsAuthoredText(json) ? Json(Text::Split(ReadText(json))) : json;
        // `front()` of a bare number is the number itself, so 2, "2" and [2] all reach the
        // one-argument constructor.
        if (_authored && (parts.is_number() || (parts.is_array() && parts.size() == 1)))
            return Vector(ReadFloat(parts.front()));
        if (!parts.is_array() || std::ssize(parts) != Vector::length())
            Mismatch(json, fmt::format("{} numbers", Vector::length()));
        Vector vector;
        for (int axis = 0; axis < Vector::length(); ++axis)
            vector[axis] = ReadFloat(parts[static_cast<std::size_t>(axis)]);
        return vector;
    }

    BigDouble ReadBig(const Json& json) const {
        if (_authored && !json.is_object())
            return json.is_string() ? Parsed(json, BigDouble::Parse, "a number") : BigDouble(ReadNumber(json));
        if (!json.is_object())
            Mismatch(json, "a big number");
        BigDouble number;
        // A missing part keeps its default. The test is needed because `[]` on a constant object
        // must not be asked for an absent key.
        if (json.contains("mantissa"))
            number.mantissa = ReadNumber(json["mantissa"]);
        if (json.contains("exponent"))
            number.exponent = ReadInteger<std::int64_t>(json["exponent"]);
        if (number.exponent > kLargestStoredExponent || number.exponent < -kLargestStoredExponent)
            Mismatch(json, "a smaller exponent");
        return number;
    }

    void ReadEnum(const Json& json, const EnumCodec& codec, void* value) const {
        // Anything but text is read as a number, and whatever fits an `int` is taken, named or
        // not. A stored document accepts a name only as the key of a map.
        if (!IsAuthoredText(json))
            return codec.Set(value, ReadInteger<int>(json));
        const std::optional<int> number = codec.Table().ValueOf(ReadText(json));
        if (!number)
            Mismatch(json, fmt::format("a value of {}", TypeInfo::NameOf(codec.type)));
        codec.Set(value, *number);
    }

    void ReadReference(const Json& json, const ReferenceCodec& codec, void* reference) const {
        // Null and empty text both mean no object. Neither needs a resolver, so they are valid in
        // a stored document too.
        if (json.is_null() || ReadText(json).empty())
            codec.Set(reference, nullptr);
        else
            Resolver().Resolve(ReadText(json), codec, reference);
    }

    // Commas win over blanks: "a b, c d" gives two entries, "a b c" three. Vectors contain blanks
    // themselves, so their lists are split at commas alone, and "0 1.5 2" is one entry. A
    // reference may expand to several names, which must happen here, before the list gets its
    // size.
    Json SplitList(std::string_view text, const Codec& element) const {
        const ValueKind kind = element.kind;
        const bool hasBlanks = kind == ValueKind::Vec2 || kind == ValueKind::Vec3 || kind == ValueKind::Vec4;
        Json entries = Json::array();
        for (const std::string_view entry :
             hasBlanks || text.find(',') != std::string_view::npos ? Text::Split(text, ",") : Text::Split(text)) {
            for (const std::string& name :
                 kind == ValueKind::Reference ? Resolver().Expand(entry) : std::vector{std::string(entry)})
                entries.push_back(name);
        }
        return entries;
    }

    void ReadList(const Json& json, const ListCodec& codec, void* list) {
        // The split list is an array, so the nested call takes the ordinary way below. Indexes in
        // error paths then count the expanded entries.
        if (IsAuthoredText(json))
            return ReadList(SplitList(ReadText(json), codec.Element()), codec, list);
        // Content may write an empty list as {}.
        if (!json.is_array() && !(_authored && json.is_object() && json.empty()))
            Mismatch(json, "a list");
        codec.Refill(list, json.size());
        Mistakes mistakes;
        for (std::size_t index = 0; index < json.size(); ++index)
            mistakes.Entry(_authored, index, [&] { Read(json[index], codec.Element(), codec.At(list, index)); });
        mistakes.Report();
    }

    void ReadMap(const Json& json, const MapCodec& codec, void* map) {
        if (!json.is_object())
            Mismatch(json, "a table");
        const std::shared_ptr<void> key = codec.Key().Make();
        const auto renew = codec.Renewer(map);
        Mistakes mistakes;
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            mistakes.Entry(_authored, entry.key(), [&] {
                // JSON keys are texts, so they are read by the rules for content even in a stored
                // document: "3" serves as an `int` key and a name as an enumeration's. The key
                // must be read before `renew` is called with it.
                Reader(true, nullptr).Read(entry.key(), codec.Key(), key.get());
                Read(*entry, codec.Element(), renew(key.get()));
            });
        }
        mistakes.Report();
    }

    void ReadHeld(const Json& json, const HolderCodec& codec, void* holder) {
        if (json.is_null())
            return codec.Clear(holder);
        // A stored cell must be wrapped, as {"Value": v}; in content the wrapping is optional and
        // recognised by that key. `HasValue` is not looked at.
        const bool isWrapped = codec.kind == ValueKind::Cell && (!_authored || json.contains("Value"));
        if (isWrapped && !json.is_object())
            Mismatch(json, "a cell");
        codec.Update(holder, [&](void* value) {
            if (!isWrapped)
                Read(json, codec.Element(), value);
            else if (json.contains("Value"))
                Read(json["Value"], codec.Element(), value);
        });
    }

    bool _authored;
    ReferenceResolver* _resolver;
};

/// Builds a document as the library's own parser does, with the same rule for a key that an object repeats: it keeps
/// the place of its first time and the value of its last. An object with many keys finds a repeated one through an
/// index rather than by comparing it with every key before it, which made reading such an object cost their square.
class DocumentBuilder {
public:
    /// Below this many keys, comparing with each costs less than an index would.
    static constexpr std::size_t kIndexedFrom = 32;

    explicit DocumentBuilder(Json& root) : _root(root) {}

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(value); }
    bool string(Json::string_t& value) { return Place(std::move(value)); }
    bool binary(Json::binary_t& value) { return Place(std::move(value)); }

    bool start_object(std::size_t) {
        Place(Json::value_t::object);
        _open.push_back({_placed});
        return true;
    }

    bool key(Json::string_t& key) {
        Open& open = _open.back();
        // The entries in order: the object's own [] looks a key up.
        Json::object_t::Container& object = *open.value->get_ptr<Json::object_t*>();
        std::size_t at = object.size();
        if (object.size() >= kIndexedFrom) {
            // The index is filled when a key first meets 32 entries, and later keys go through
            // `try_emplace`, so it stays complete. A new key is entered with the position it is
            // about to take; a repeated one yields its old position.
            if (open.index.empty()) {
                for (std::size_t index = 0; index < object.size(); ++index)
                    open.index.emplace(object[index].first, index);
            }
            at = open.index.try_emplace(key, at).first->second;
        } else {
            const auto found =
                std::find_if(object.begin(), object.end(), [&](const auto& entry) { return entry.first == key; });
            at = static_cast<std::size_t>(found - object.begin());
        }
        // The position equals the size only for a new key, which gets a null entry. The key may be
        // moved from here, as the index made its own copy.
        if (at == object.size())
            object.emplace_back(std::move(key), nullptr);
        // Taken after the append, which may move the entries.
        _element = &object[at].second;
        return true;
    }

    bool end_object() {
        _open.pop_back();
        return true;
    }

    bool start_array(std::size_t) {
        Place(Json::value_t::array);
        _open.push_back({_placed});
        return true;
    }

    bool end_array() {
        _open.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // Throwing, rather than returning false, carries the library's own error out to `Parse`,
        // which makes a `DataError` of it.
        throw error;
    }

private:
    struct Open {
        Json* value;
        /// Where each key stands in the object, once it has many.
        std::unordered_map<std::string, std::size_t> index{};
    };

    template <class Value>
    bool Place(Value&& value) {
        // The first value becomes the root, a list gets a new last entry, and an object fills the
        // entry that `key` has just chosen, overwriting the earlier value of a repeated key.
        if (_open.empty()) {
            _root = Json(std::forward<Value>(value));
            _placed = &_root;
        } else if (Json* list = _open.back().value; list->is_array()) {
            Json::array_t& entries = *list->get_ptr<Json::array_t*>();
            entries.emplace_back(std::forward<Value>(value));
            _placed = &entries.back();
        } else {
            *_element = Json(std::forward<Value>(value));
            _placed = _element;
        }
        return true;
    }

    Json& _root;
    // The lists and objects not yet ended, outermost first. The pointers stay valid because new
    // entries go to the innermost container, so one with an open child does not grow and cannot
    // move that child.
    std::vector<Open> _open;
    /// The value of the key read last.
    Json* _element = nullptr;
    Json* _placed = nullptr;
};

} // namespace

// The base is initialised first, so the message is put together before the parameters are moved
// into the fields.
DataError::DataError(std::string problem, std::string path)
    : std::runtime_error(path.empty() ? problem : fmt::format("{}: {}", path, problem)), path(std::move(path)),
      problem(std::move(problem)) {}

// `all` must not be empty, or `at` throws.
DataErrors::DataErrors(std::vector<DataError> all) : DataError(all.at(0)), all(std::move(all)) {}

namespace Serializer {

// Scans in one loop without recursion and does not check that the text is well formed. [1,2,3]
// counts four values: one to begin with, one for the bracket and two for the commas, the same as
// the list and its three entries.
void CheckNesting(std::string_view text, int deepest, std::size_t mostValues) {
    int depth = 0;
    // A value more for every list, object and comma: about as many as there are, whatever they take in memory.
    std::size_t values = 1;
    bool inText = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        // The character after a backslash is skipped, so that an escaped quote does not end the
        // text. Brackets and commas inside texts do not count.
        if (inText && letter == '\\')
            ++index;
        else if (letter == '"')
            inText = !inText;
        else if (inText)
            continue;
        else if (letter == '}' || letter == ']')
            --depth;
        else if ((letter == '{' || letter == '[') && ++depth > deepest)
            throw DataError("the document is nested too deeply");
        else if ((letter == '{' || letter == '[' || letter == ',') && ++values > mostValues)
            throw DataError(fmt::format("the document holds more than {} values", mostValues));
    }
}

Json Parse(std::string_view text) {
    // Must come before the parser runs, since it is what limits the parser's depth and memory.
    CheckNesting(text, kDeepestNesting, kMostValues);
    try {
        Json document;
        DocumentBuilder builder(document);
        Json::sax_parse(text, &builder);
        return document;
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

void ReadStored(const Json& json, const Codec& codec, void* value) {
    Reader(false, nullptr).Read(json, codec, value);
}

void ReadStored(std::string_view text, const Codec& codec, void* value) {
    // The text is parsed in full before reading begins, so malformed JSON leaves `value`
    // untouched.
    Reader(false, nullptr).Read(Parse(text), codec, value);
}

void ReadAuthored(const Json& json, const Codec& codec, void* value, ReferenceResolver* resolver) {
    Reader(true, resolver).Read(json, codec, value);
}

void ReadAuthored(const Json& json, Object& object, ReferenceResolver* resolver) {
    // The type is the dynamic one, so the cast to void supplies the address of the whole object to
    // match it.
    Reader(true, resolver).ReadRecord(json, TypeInfo::Of(object), dynamic_cast<void*>(&object));
}

void ReadAuthoredText(std::string_view text, const Codec& codec, void* value) {
    // The text is wrapped as a JSON string, not parsed as JSON, so the short forms for content
    // apply. Without a resolver, a call or a named reference fails.
    Reader(true, nullptr).Read(Json(text), codec, value);
}

} // namespace Serializer
} // namespace fh

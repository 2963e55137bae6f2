/*
 * Turns a value described by a codec into one line of JSON. A switch on the codec's kind picks how
 * to write it, and records, lists, maps and holders come back to that switch for what they
 * contain, so nesting in the value becomes recursion. Everything is appended to one string, which
 * the entry point at the end hands over. Items write their comma after themselves, and the closing
 * bracket takes back the last one.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace fh {
namespace {

template <class T>
const T& As(const void* value) {
    // The cast is unchecked, so the codec's kind must match the type that really lies at this
    // address.
    return *static_cast<const T*>(value);
}

/// Writes described values as one line of JSON, straight into a text.
class Writer {
public:
    void Write(const Codec& codec, const void* value) {
        switch (codec.kind) {
        case ValueKind::Bool:
            return Append("{}", As<bool>(value));
        case ValueKind::Int:
            return Append("{}", As<int>(value));
        case ValueKind::Int64:
            return Append("{}", As<std::int64_t>(value));
        case ValueKind::UInt64:
            return Append("{}", As<std::uint64_t>(value));
        case ValueKind::Float:
            return Append("{}", Number(As<float>(value)));
        case ValueKind::Double:
            return Append("{}", Number(As<double>(value)));
        case ValueKind::String:
            return WriteText(As<std::string>(value));
        case ValueKind::Vec2:
            return WriteVector(As<Vec2>(value));
        case ValueKind::Vec3:
            return WriteVector(As<Vec3>(value));
        case ValueKind::Vec4:
            return WriteVector(As<Vec4>(value));
        case ValueKind::Color:
            return WriteColor(As<Color>(value));
        case ValueKind::Big:
            return WriteBig(As<BigDouble>(value));
        case ValueKind::Date:
            return WriteText(As<DateTime>(value).ToRoundTripString());
        case ValueKind::Enum:
            return Append("{}", static_cast<const EnumCodec&>(codec).Get(value));
        case ValueKind::Record:
            return WriteRecord(static_cast<const RecordCodec&>(codec).Table(), value);
        case ValueKind::List:
            return WriteList(static_cast<const ListCodec&>(codec), value);
        case ValueKind::Map:
            return WriteMap(static_cast<const MapCodec&>(codec), value);
        case ValueKind::Nullable:
        case ValueKind::Cell:
            return WriteHeld(static_cast<const HolderCodec&>(codec), value);
        case ValueKind::Call:
        case ValueKind::Reference:
        case ValueKind::Opaque:
            // The exception leaves through every level of the recursion, so one such member
            // anywhere in a value means that no text is returned at all.
            throw DataError(fmt::format("a {} cannot be stored", TypeInfo::NameOf(codec.type)));
        }
    }

    std::string text;

private:
    template <class... Args>
    void Append(fmt::format_string<Args...> format, Args&&... args) {
        // Formats straight onto the end of the text, without a temporary string. The arguments go
        // in as lvalues because the format arguments only refer to them.
        fmt::vformat_to(std::back_inserter(text), format, fmt::make_format_args(args...));
    }

    /// Members and elements are each followed by a comma; the last one makes way for the bracket.
    void Close(char bracket) {
        // The comma is tested for because an empty list has none: "[" becomes "[]", while "[1,2,"
        // becomes "[1,2]". The opening bracket is already in the text, so there is a last
        // character to look at.
        if (text.back() == ',')
            text.pop_back();
        text += bracket;
    }

    /// The shortest form that reads back the same, always marked as a fraction. JSON has no infinity and no NaN.
    template <class Real>
    static std::string Number(Real number) {
        using Limits = std::numeric_limits<Real>;
        // NaN is replaced by 0 before the clamp, whose comparisons would let it through. An
        // infinity becomes the largest finite number of its sign.
        const std::string digits =
            fmt::format("{}", std::isnan(number) ? Real(0) : std::clamp(number, Limits::lowest(), Limits::max()));
        // A whole number such as 3 is formatted as "3" and becomes "3.0"; 0.5 and 1e+20 already
        // show that they are fractions.
        return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
    }

    void WriteText(const std::string& value) {
        const auto isPlain = [](char letter) {
            return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
        };
        // Printable ASCII without quotes or backslashes needs no escaping and is copied as it is.
        // Anything else goes through the JSON library, where the replace handler puts a substitute
        // character for broken UTF-8 instead of throwing.
        if (std::all_of(value.begin(), value.end(), isPlain))
            text.append(1, '"').append(value).append(1, '"');
        else
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    template <class Vector>
    void WriteVector(const Vector& vector) {
        text += '[';
        // Each component is followed by a comma, so a Vec2 of 1 and 0.5 ends up as [1.0,0.5].
        for (int axis = 0; axis < Vector::length(); ++axis)
            Append("{},", Number(vector[axis]));
        Close(']');
    }

    void WriteColor(const Color& color) {
        // Clamping keeps each channel within two hex digits. Halves round up: 0.5 * 255 is 127.5,
        // which gives 128, so the color (1, 0.5, 0, 1) is written as "#ff8000ff".
        const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
        Append("\"#{:02x}{:02x}{:02x}{:02x}\"", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    }

    void WriteBig(const BigDouble& number) {
        // The numbered placeholders let both numbers appear twice, under lower-case and
        // capitalised keys. Doubled braces come out as single ones.
        Append(R"({{"mantissa":{0},"exponent":{1},"Mantissa":{0},"Exponent":{1}}})", Number(number.mantissa),
               number.exponent);
    }

    void WriteMember(const std::string& key, const Codec& codec, const void* value) {
        WriteText(key);
        text += ':';
        Write(codec, value);
        text += ',';
    }

    void WriteFields(const TypeInfo& type, void* record) {
        // Inherited members come first, from the outermost base down. The address is converted at
        // each step because a base part need not lie at the start of the object.
        if (type.base)
            WriteFields(*type.base, type.toBase(record));
        for (const FieldInfo& field : type.fields)
            WriteMember(field.name, *field.codec, field.In(record));
    }

    void WriteRecord(const TypeInfo& type, const void* record) {
        text += '{';
        // WriteFields hands a mutable address to toBase and In, hence the cast; the writer itself
        // changes nothing through it.
        WriteFields(type, const_cast<void*>(record));
        Close('}');
    }

    void WriteList(const ListCodec& codec, const void* list) {
        text += '[';
        for (std::size_t index = 0; index < codec.Size(list); ++index) {
            Write(codec.Element(), codec.At(list, index));
            text += ',';
        }
        Close(']');
    }

    // JSON allows only strings as member names. Strings are used as they are and enums by name,
    // although an enum value is written as a number. Other keys become their own JSON text, which
    // WriteMember then quotes: the int 7 turns into "7". That text comes from a separate writer,
    // so the one in progress is not disturbed.
    static std::string KeyText(const Codec& codec, const void* key) {
        if (codec.kind == ValueKind::String)
            return As<std::string>(key);
        if (codec.kind != ValueKind::Enum)
            return Serializer::Write(codec, key);
        const auto& enumeration = static_cast<const EnumCodec&>(codec);
        return enumeration.Table().NameOf(enumeration.Get(key));
    }

    void WriteMap(const MapCodec& codec, const void* map) {
        text += '{';
        codec.ForEach(map, [&](const void* key, const void* value) {
            WriteMember(KeyText(codec.Key(), key), codec.Element(), value);
        });
        Close('}');
    }

    void WriteHeld(const HolderCodec& codec, const void* holder) {
        // An empty holder of either kind is null. A full cell holding 7 becomes
        // {"Value":7,"HasValue":true}, whereas a nullable writes the bare 7.
        const void* value = codec.Get(holder);
        if (!value) {
            text += "null";
        } else if (codec.kind == ValueKind::Cell) {
            text += R"({"Value":)";
            Write(codec.Element(), value);
            text += R"(,"HasValue":true})";
        } else {
            Write(codec.Element(), value);
        }
    }
};

} // namespace

std::string Serializer::Write(const Codec& codec, const void* value) {
    Writer writer;
    writer.Write(codec, value);
    // A member of a local is not moved by itself on return; without the move the whole text would
    // be copied.
    return std::move(writer.text);
}

} // namespace fh

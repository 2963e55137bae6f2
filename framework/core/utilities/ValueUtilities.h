#pragma once

#include "framework/core/reflection/ReflectionUtils.h"

#include <iosfwd>

namespace fh {

namespace ArrayExtensions {

/// Position by position, through the elements' keys. Two missing arrays are equal.
template <class T, class Key = std::identity>
bool ElementEquals(const std::vector<T>* array, const std::vector<T>* other, Key comparable = {}) {
    return array && other ? std::ranges::equal(*array, *other, {}, comparable, comparable) : array == other;
}

} // namespace ArrayExtensions

/// The values of an enumeration, ascending when read as unsigned numbers.
template <NamedEnum T>
struct EnumUtilities {
    static const std::vector<T>& GetValues() {
        static const std::vector<T> _valuesCache = [] {
            std::vector<T> values;
            for (const int value : ReflectionUtils::GetEnumValues(static_cast<const EnumCodec&>(CodecOf<T>())))
                values.push_back(static_cast<T>(value));
            return values;
        }();
        return _valuesCache;
    }

    static std::vector<T> GetValuesExcept(const std::vector<T>& exceptValues = {}) {
        std::vector<T> values = GetValues();
        for (const T unwanted : exceptValues)
            std::erase(values, unwanted);
        return values;
    }
};

namespace UriUtilities {

/// The values of a repeated key are joined by commas. Percent escapes are left as they are.
OrderedMap<std::string, std::string> DecodeQueryParameters(std::string_view uri);

} // namespace UriUtilities

namespace HashUtilities {

/// 32 lower-case hexadecimal digits. Good for spotting changes, not for secrets.
std::string ComputeMD5(std::string_view bytes);
/// From the stream's position to its end.
std::string ComputeMD5(std::istream& stream);

} // namespace HashUtilities

} // namespace fh

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fh {

/// The names of an enumeration's values. An enumeration gets one by declaring, beside itself:
///
///     constexpr std::string_view EnumNames(TroopType) { return "ARCHER HORSE SWORD NONE=99"; }
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view names);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The number as text when the value has no name.
    std::string NameOf(int value) const;
    /// Takes a name or a decimal number.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumNames(E{}));
    return table;
}

template <NamedEnum E>
std::string NameOf(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace fh

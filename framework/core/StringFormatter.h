#pragma once

#include "engine/core/BigDouble.h"
#include "engine/core/OrderedMap.h"

#include <map>
#include <stdexcept>
#include <string>

namespace fh {

/// A text in which each key ("@value") is replaced by its value, in the order the keys were first added.
class StringFormatter {
public:
    explicit StringFormatter(std::string p_str) : Str(std::move(p_str)) {}

    StringFormatter& Add(const std::string& key, std::string val);
    StringFormatter& Add(const std::string& key, float val);
    StringFormatter& Add(const std::string& key, double val) { return Add(key, BigDouble(val)); }
    StringFormatter& Add(const std::string& key, BigDouble val) { return Add(key, val.ToString()); }
    StringFormatter& Add(const std::string& key, std::integral auto val) { return Add(key, std::to_string(val)); }

    std::string ToString() const;

    std::string Str;
    OrderedMap<std::string, std::string> Parameters;
};

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace NamedFormatString {

/// Replaces each "<name>" by its word; doubled brackets stand for themselves. Throws `FormatError`.
std::string Format(std::string_view format, const std::map<std::string, std::string>& words);

} // namespace NamedFormatString

} // namespace fh

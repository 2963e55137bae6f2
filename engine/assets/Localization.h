#pragma once

#include "engine/core/Cell.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

/// Translations: every JSON file of locales/<language>/ maps keys to texts. English stands in for what a language
/// lacks.
namespace Localization {

inline constexpr std::string_view kDefaultLanguage = "en";

std::vector<std::string> Languages();
const Cell<std::string>& Language();
/// A language without translations is ignored.
void SetLanguage(std::string_view language);

std::optional<std::string> Find(std::string_view key);
/// What `language` itself says, without falling back to English.
std::optional<std::string> FindIn(std::string_view language, std::string_view key);
/// The translation, or the key itself when there is none.
std::string Translate(std::string_view key);

/// The keys that `language` itself has, sorted.
std::vector<std::string> KeysOf(std::string_view language);

} // namespace Localization

} // namespace fh

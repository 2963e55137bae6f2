/*
 * Reads from the translations which fonts to try and how lines break. Fonts builds its list once
 * per language and keeps it until the language changes or a reset clears it. LineBreakRule keeps
 * nothing and looks its value up on each call.
 */
#include "engine/ui/text/TextRules.h"

#include "engine/assets/Localization.h"
#include "engine/core/Reset.h"
#include "engine/core/Text.h"

namespace fh::TextRules {

namespace {

constexpr std::string_view kFontsKey = "Language/Fonts";
constexpr std::string_view kLineBreaksKey = "Language/LineBreaks";
/// What a content folder without languages is drawn with.
constexpr std::string_view kFallbackFont = "sans:bold";

std::string builtFor;
std::vector<std::string> fonts;

const OnReset kReset([] {
    builtFor.clear();
    fonts.clear();
});

void AddFontsOf(std::string_view language) {
    const std::optional<std::string> list = Localization::FindIn(language, kFontsKey);
    if (!list)
        return;
    for (const std::string_view pattern : Text::Split(*list, ",")) {
        const std::string trimmed(Text::Trim(pattern));
        // Skipping repeats keeps the earliest place of a font, so the current language's order
        // stands when other languages list it too.
        if (!trimmed.empty() && std::ranges::count(fonts, trimmed) == 0)
            fonts.push_back(trimmed);
    }
}

} // namespace

// The reference is to the shared list, whose contents a later call may rebuild.
const std::vector<std::string>& Fonts() {
    const std::string& language = Localization::Language().Value();
    if (!fonts.empty() && builtFor == language)
        return fonts;
    builtFor = language;
    fonts.clear();
    AddFontsOf(language);
    for (const std::string& other : Localization::Languages())
        AddFontsOf(other);
    // This also keeps the list from staying empty, which the check above takes for not built.
    if (fonts.empty())
        fonts.emplace_back(kFallbackFont);
    return fonts;
}

std::string LineBreakRule() {
    return Localization::Find(kLineBreaksKey).value_or("");
}

} // namespace fh::TextRules

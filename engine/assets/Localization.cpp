/*
 * Looks up translated texts by key, reading a language's files when it is first asked for and
 * caching them until the engine reset. `TextsOf` is the one place that loads and merges files, and
 * the lookups and `KeysOf` go through it. `Find` tries the current language and then the default
 * one, and `Translate` builds on it.
 */
#include "engine/assets/Localization.h"

#include "engine/assets/Content.h"
#include "engine/core/Reset.h"
#include "engine/core/Text.h"

namespace fh::Localization {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

std::map<std::string, Texts, std::less<>> loaded;
Cell<std::string> current{std::string(kDefaultLanguage)};

const OnReset kReset([] {
    // Overlays end with the same reset, so texts read through them must not outlive it.
    loaded.clear();
    current = Cell(std::string(kDefaultLanguage));
});

const Texts& TextsOf(std::string_view language) {
    if (const auto found = loaded.find(language); found != loaded.end())
        return found->second;
    Texts texts;
    for (const std::string& file : Content::List(fmt::format("locales/{}", language), ".json")) {
        for (const auto& [key, text] : Content::ReadTable<OrderedMap<std::string, std::string>>(file)) {
            // The same key may appear in several files as long as the text is identical; only a
            // differing text is an error.
            if (const auto [entry, isNew] = texts.emplace(key, text); !isNew && entry->second != text)
                throw ContentError(file, 0, fmt::format("another file gives \"{}\" a different text", key));
        }
    }
    // Stored only once every file has been read, so a broken file throws again on the next call. A
    // language without files is cached as an empty map.
    return loaded.emplace(language, std::move(texts)).first->second;
}

} // namespace

std::vector<std::string> Languages() {
    std::set<std::string> languages;
    // The second part of the path is the language: "locales/en/menu.json" gives "en". The set
    // removes the repeats from languages with several files.
    for (const std::string& file : Content::List("locales", ".json"))
        languages.emplace(Text::Split(file, "/").at(1));
    return {languages.begin(), languages.end()};
}

const Cell<std::string>& Language() {
    return current;
}

void SetLanguage(std::string_view language) {
    const std::vector<std::string> languages = Languages();
    if (std::find(languages.begin(), languages.end(), language) != languages.end())
        current.Set(std::string(language));
}

std::optional<std::string> Find(std::string_view key) {
    for (const std::string_view language : {std::string_view(current.Value()), kDefaultLanguage}) {
        const Texts& texts = TextsOf(language);
        // A text that is present but empty counts as found and does not fall back.
        if (const auto found = texts.find(key); found != texts.end())
            return found->second;
    }
    return std::nullopt;
}

std::optional<std::string> FindIn(std::string_view language, std::string_view key) {
    const Texts& texts = TextsOf(language);
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string Translate(std::string_view key) {
    return Find(key).value_or(std::string(key));
}

std::vector<std::string> KeysOf(std::string_view language) {
    std::vector<std::string> keys;
    // The map's order makes the result sorted, which `ContentCheck` needs for its comparison.
    for (const auto& [key, text] : TextsOf(language))
        keys.push_back(key);
    return keys;
}

} // namespace fh::Localization

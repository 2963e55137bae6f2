/*
 * Checks all content in one run by loading the registered assets, building the scenes and
 * comparing the languages. Each step runs inside `Attempt`, which turns exceptions into entries of
 * a shared problem list, so one broken file does not hide the others. Object trees go on to
 * `CheckTree`, where components validate themselves and report back through the `Require` methods.
 * Those prefix a problem with the current subject, which `Attempt` sets before its step. At the
 * end the list is sorted and stripped of duplicates.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/Localization.h"
#include "engine/scene/Templates.h"

#include <charconv>
#include <tuple>

namespace fh {
namespace {

/// "file:line: problem" split into the file, the line's number (0 when there is none) and the rest.
std::tuple<std::string_view, int, std::string_view> PartsOf(std::string_view problem) {
    // "tables/a.json:12: bad" gives "tables/a.json", 12 and ": bad". In "content: bad" a space
    // follows the colon, where `from_chars` reads no number, so the line is 0.
    const std::size_t colon = problem.find(':');
    if (colon == std::string_view::npos)
        return {problem, 0, {}};
    int line = 0;
    const std::string_view rest = problem.substr(colon + 1);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
    if (error != std::errc() || end == rest.data())
        return {problem.substr(0, colon), 0, rest};
    return {problem.substr(0, colon), line, rest.substr(static_cast<std::size_t>(end - rest.data()))};
}

/// By file, then by line, so that the list reads like the files.
bool InReadingOrder(const std::string& a, const std::string& b) {
    return PartsOf(a) < PartsOf(b);
}

} // namespace

std::vector<std::string> ContentCheck::Run() {
    ContentCheck check;
    std::vector<const AssetLocation*> locations;
    // If the catalogue cannot be listed, `locations` stays empty and the scenes and languages are
    // still checked.
    check.Attempt("content", [&] { locations = Assets::All(); });
    for (const AssetLocation* location : locations) {
        check.Attempt(location->file, [&] {
            // Loading is itself the check for any asset; the cast gives null for those that are
            // not object trees and have no components to validate.
            if (const auto* tree = dynamic_cast<GameObject*>(&Assets::Load(*location->type, location->address)))
                check.CheckTree(location->file, *tree);
        });
    }
    for (const std::string& file : Content::List("scenes", ".xml")) {
        check.Attempt(file, [&] {
            for (const auto& root : Templates::Build(Templates::Expand(Markup::ReadFile(file)), true))
                check.CheckTree(file, *root);
        });
    }
    check.Attempt("locales", [&] { check.CheckLanguages(); });

    // A broken widget is met once for each use.
    std::sort(check._problems.begin(), check._problems.end(), InReadingOrder);
    // `unique` drops only neighbouring duplicates, so it depends on the sort above.
    check._problems.erase(std::unique(check._problems.begin(), check._problems.end()), check._problems.end());
    // A member is not moved implicitly on return, so without the explicit move the list would be
    // copied.
    return std::move(check._problems);
}

void ContentCheck::Require(bool condition, std::string_view problem) {
    if (!condition)
        _problems.push_back(fmt::format("{}: {}", _subject, problem));
}

void ContentCheck::RequireTranslation(std::string_view key) {
    Require(Localization::Find(key).has_value(), fmt::format("there is no text for the key \"{}\"", key));
}

void ContentCheck::RequireAsset(const std::type_info& type, std::string_view address) {
    Require(Assets::Locate(type, address) != nullptr,
            fmt::format("there is no {} at the address \"{}\"", TypeInfo::NameOf(type), address));
}

void ContentCheck::Attempt(std::string subject, const std::function<void()>& step) {
    _subject = std::move(subject);
    try {
        step();
    } catch (const ContentError& error) {
        // These problems already name their file, so they are taken over without the subject. This
        // handler must come first, as `ContentError` is also a `std::exception`.
        _problems.insert(_problems.end(), error.problems.begin(), error.problems.end());
    } catch (const std::exception& error) {
        Require(false, error.what());
    }
}

void ContentCheck::CheckTree(const std::string& file, const GameObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) {
        // A separate attempt for each component lets the rest be validated after one throws.
        Attempt(fmt::format("{}: {} of {}", file, component->GetType().name, component->GetObject().GetPath()),
                [&] { component->Validate(*this); });
    }
}

void ContentCheck::CheckLanguages() {
    const std::vector<std::string> expected = Localization::KeysOf(Localization::kDefaultLanguage);
    for (const std::string& language : Localization::Languages()) {
        const std::vector<std::string> keys = Localization::KeysOf(language);
        std::vector<std::string> odd;
        // Needs both lists sorted, which `KeysOf` ensures. With English keys a and b, a language
        // that has b and c yields a and c.
        std::set_symmetric_difference(expected.begin(), expected.end(), keys.begin(), keys.end(),
                                      std::back_inserter(odd));
        _subject = "locales/" + language;
        Require(odd.empty(), fmt::format("these keys are missing, or unknown in English: {}", fmt::join(odd, ", ")));
    }
}

} // namespace fh

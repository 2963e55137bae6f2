/*
 * Finds content files across the shared folder and any overlays, and reads their JSON into
 * described values. `Folders` sets the search order that `Locate` and `List` follow, so an overlay
 * file replaces the shared file of the same relative name. JSON reading passes through
 * `ReadJsonWith`, which turns parser and data errors into `ContentError`s with a file and a line.
 * For data errors, which carry only a path into the data, `LineOfPath` scans the text again to
 * find the line.
 */
#include "engine/assets/Content.h"

#include "engine/assets/AssetResolver.h"
#include "engine/core/Reset.h"
#include "engine/core/Text.h"
#include "engine/scene/Templates.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fh {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> overlays;
const OnReset kReset([] { overlays.clear(); });

/// Topmost first.
std::vector<fs::path> Folders() {
    // Reversed, so the overlay added last is searched first: after adding A and then B the order
    // is B, A, shared content.
    std::vector<fs::path> folders(overlays.rbegin(), overlays.rend());
    folders.push_back(Content::SharedFolder() / "content");
    return folders;
}

std::optional<fs::path> Locate(std::string_view file) {
    for (const fs::path& folder : Folders()) {
        // The error code makes a missing or unreadable path count as absent, so the search goes on
        // to the next folder instead of throwing.
        if (std::error_code error; fs::is_regular_file(folder / file, error))
            return folder / file;
    }
    return std::nullopt;
}

int LineAt(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

/// The line of the value that `path` ("_waves/2/_id") leads to in a valid JSON text.
int LineOfPath(std::string_view text, std::string_view path) {
    struct Level {
        std::string step;
        /// Of the element being read; none inside an object.
        std::optional<int> index;
    };
    // One level for each open object or array. Joined by slashes, their steps are the path of the
    // value being scanned.
    std::vector<Level> levels;
    bool expectsKey = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '/') {
            // Strings are consumed whole further down, so a slash seen here starts a comment. A
            // line comment at the end of the text has no newline, hence the limit to the text's
            // size.
            at = std::min(text.find(text[at + 1] == '*' ? "*/" : "\n", at), text.size());
            at += at < text.size() && text[at] == '*';
            continue;
        }
        if (letter == '}' || letter == ']') {
            levels.pop_back();
        } else if (letter == ',') {
            // After a comma an object expects a key, while an array moves on to its next index.
            expectsKey = !levels.back().index;
            if (!expectsKey)
                levels.back().step = std::to_string(++*levels.back().index);
        } else if (letter > ' ' && letter != ':') {
            const std::size_t start = at;
            // Runs to the closing quote and steps over the character after each backslash, so an
            // escaped quote does not end the string.
            while (letter == '"' && text[++at] != '"')
                at += text[at] == '\\';
            // An opening brace makes the next string a key; any other token clears the flag, so
            // the string after the colon is not mistaken for one.
            if (std::exchange(expectsKey, letter == '{'))
                levels.back().step = text.substr(start + 1, at - start - 1);

            std::string here;
            for (const Level& level : levels)
                here += (here.empty() ? "" : "/") + level.step;
            // For "_waves/2/_id" the steps become "_waves", then "2" after two commas in the
            // array, then "_id". The match falls on the key, so the key's line is reported.
            if (here == path)
                return LineAt(text, start);
            if (letter == '{' || letter == '[')
                levels.push_back(letter == '[' ? Level{"0", 0} : Level{});
        }
    }
    return 1;
}

std::vector<std::string> ProblemsOf(const std::vector<ContentError>& all) {
    std::vector<std::string> problems;
    for (const ContentError& error : all)
        problems.insert(problems.end(), error.problems.begin(), error.problems.end());
    return problems;
}

template <class Read>
void ReadJsonWith(std::string_view file, std::string_view text, Read read) {
    Templates::LoadLibrary();
    try {
        AssetResolver resolver;
        constexpr bool kThrow = true;
        constexpr bool kAllowComments = true;
        // A `ContentError` from an asset loaded during the read matches none of the handlers below
        // and keeps its own file and line.
        read(Json::parse(text, nullptr, kThrow, kAllowComments), resolver);
    } catch (const Json::parse_error& error) {
        throw ContentError(file, LineAt(text, error.byte), error.what());
    } catch (const Json::exception& error) {
        throw ContentError(file, 1, error.what());
    } catch (const DataErrors& errors) {
        std::vector<ContentError> all;
        for (const DataError& error : errors.all)
            all.emplace_back(file, LineOfPath(text, error.path), error.what());
        throw ContentError(std::move(all));
    } catch (const DataError& error) {
        throw ContentError(file, LineOfPath(text, error.path), error.what());
    }
}

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)),
      problems{what()} {}

ContentError::ContentError(std::vector<ContentError> all) : ContentError(ProblemsOf(all)) {}

// The base class is initialised first, so the message is joined before the parameter is moved into
// the member of the same name.
ContentError::ContentError(std::vector<std::string> problems)
    : std::runtime_error(fmt::format("{}", fmt::join(problems, "\n"))), problems(std::move(problems)) {}

namespace Content {

fs::path SharedFolder() {
    // A program at /opt/game/bin/run gives /opt/game/share/farvanhold. The link in /proc makes
    // this independent of the working directory, and it is read only once.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/farvanhold";
    return folder;
}

void AddOverlay(fs::path folder) {
    overlays.push_back(std::move(folder));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and lists a file once even when an overlay and the shared content
    // both have it.
    std::set<std::string> files;
    for (const fs::path& root : Folders()) {
        std::error_code absent;
        // With the error code, a root that lacks this folder gives an empty iteration instead of
        // an exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == extension)
                files.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {files.begin(), files.end()};
}

bool Exists(std::string_view file) {
    return Locate(file).has_value();
}

std::string ReadText(std::string_view file) {
    // A file that is not found becomes an empty path, which fails to open and so reaches the same
    // error as an unreadable one.
    std::ifstream stream(Locate(file).value_or(fs::path()), std::ios::binary);
    if (!stream)
        throw ContentError(file, 0, "there is no such content file");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void ReadJson(std::string_view file, std::string_view text, const Codec& codec, void* value) {
    ReadJsonWith(file, text, [&](const Json& json, ReferenceResolver& resolver) {
        Serializer::ReadAuthored(json, codec, value, &resolver);
    });
}

void ReadTable(std::string_view file, Object& object) {
    ReadJsonWith(file, ReadText(file), [&](const Json& json, ReferenceResolver& resolver) {
        Serializer::ReadAuthored(json, object, &resolver);
    });
}

} // namespace Content
} // namespace fh

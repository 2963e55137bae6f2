#pragma once

#include "engine/core/Type.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fh {

/// A mistake in a content file, or several found in one pass. The message reads "file:line: problem", a line each.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view problem);
    explicit ContentError(std::vector<ContentError> all);
    explicit ContentError(std::vector<std::string> problems);

    /// Each "file:line: problem".
    std::vector<std::string> problems;
};

/// The game's data files. Names are relative to a content folder: "tables/stages.json".
namespace Content {

/// share/farvanhold beside the program's own folder.
std::filesystem::path SharedFolder();

/// Lays another folder over the game's content, until the next engine reset. Call it before anything is loaded.
void AddOverlay(std::filesystem::path folder);

/// Every file of that extension in and below `folder`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
bool Exists(std::string_view file);
std::string ReadText(std::string_view file);

/// Reads JSON content into a described value; references in it name assets. `file` is for the message of a mistake.
void ReadJson(std::string_view file, std::string_view text, const Codec& codec, void* value);
/// Reads a JSON file into the fields of a component.
void ReadTable(std::string_view file, Object& object);

template <class T>
T ReadTable(std::string_view file) {
    T value{};
    ReadJson(file, ReadText(file), CodecOf<T>(), &value);
    return value;
}

} // namespace Content

} // namespace fh

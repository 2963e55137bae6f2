/*
 * Keeps small values in a map and mirrors the whole map to one JSON file. The constructor fills
 * the map, the getters read only from it, and a change marks it as changed and ends in Save. A
 * file with the wrong content is renamed out of the way, while one that could not be read blocks
 * saving for this object's lifetime.
 */
#include "platform/storage/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace fh {

std::shared_ptr<Preferences> Preferences::CreateDefault() {
    return std::make_shared<Preferences>(Platform::Get<Files>(), "preferences.json");
}

Preferences::Preferences(Files& files, std::string fileName) : _files(files), _fileName(std::move(fileName)) {
    try {
        // NotAFileError is a FileError, so its handler has to stand first, or a folder in the
        // file's place would block saving instead of being set aside.
        Load();
    } catch (const NotAFileError& error) {
        SetAside(error);
    } catch (const DataError& error) {
        SetAside(error);
    } catch (const FileError& error) {
        // That says nothing of what the file holds, and writing would lose it.
        Log::Error("{} cannot be read, and is kept as it is until the next start: {}", _fileName, error.what());
        _unread = true;
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // An int asked for as a float gives null here, and so the fallback: nothing is converted.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::DeleteKey(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
    Save();
}

void Preferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
    Save();
}

void Preferences::SetAside(const std::runtime_error& error) {
    Log::Error("{} is unreadable and starts anew: {}", _fileName, error.what());
    Guarded([&] { _files.SetAside(_fileName); });
}

void Preferences::Save() {
    if (!_changed || _unread)
        return;
    Json document = Json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    try {
        // Invalid UTF-8 is replaced, where the default handler would throw.
        _files.Write(_fileName, document.dump(2, ' ', false, Json::error_handler_t::replace));
        // Skipped when Write throws, so the next Save tries again.
        _changed = false;
    } catch (const FileError& error) {
        Log::Error("{} was not saved: {}", _fileName, error.what());
    }
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A new key starts as int 0, so without the added flag a first SetInt of 0 would look
    // unchanged and stay unsaved.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
    Save();
}

void Preferences::Load() {
    const std::optional<std::string> text = _files.Read(_fileName, Files::kLargestSmallFile);
    if (!text)
        return;
    const Json document = Serializer::Parse(*text);
    if (!document.is_object())
        throw DataError("expected an object");
    for (const auto& [key, value] : document.items()) {
        // Integers come first because is_number holds for them too: 3 loads as an int, 3.0 as a
        // float.
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    }
}

} // namespace fh

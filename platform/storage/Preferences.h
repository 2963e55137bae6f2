#pragma once

#include "platform/Platform.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace fh {

class Files;

/// Small values that belong to the device and not to the save. Any key will do, the empty one too. Every change is
/// written at once; a failed write is logged. A value of another type than the one asked for reads as absent. A file
/// that is there but cannot be read is neither set aside nor written over: changes then last only until the game ends.
class Preferences : public Object {
public:
    static std::shared_ptr<Preferences> CreateDefault();
    Preferences(Files& files, std::string fileName);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what an earlier failure left unwritten.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();
    void SetAside(const std::runtime_error& error);

    Files& _files;
    std::string _fileName;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    /// The file is there but could not be read: it is not written over.
    bool _unread = false;
};

} // namespace fh

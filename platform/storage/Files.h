#pragma once

#include "platform/Platform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fh {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files of the private data folder, by plain name. Only their owner may read them. Failures throw `FileError`.
class Files {
public:
    /// The stages of a `Write`. The file keeps its old content until `Rename` is through.
    enum class WriteStep { Create, Write, Sync, Rename };

    static std::shared_ptr<Files> CreateDefault();
    explicit Files(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Throws for a name that would lead out of the folder.
    std::filesystem::path PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    /// 0 for a file that does not exist.
    std::uintmax_t Size(std::string_view name) const;
    /// Nothing when the file does not exist.
    std::optional<std::string> Read(std::string_view name) const;

    /// Replaces the file in one step: whatever happens meanwhile, it holds the whole old or the whole new content.
    void Write(std::string_view name, std::string_view content);
    /// For logs: neither atomic nor synced.
    void Append(std::string_view name, std::string_view content);
    void Rename(std::string_view name, std::string_view newName);
    void Remove(std::string_view name);
    /// Renames a damaged file to a name that no file has, and returns that name.
    std::string SetAside(std::string_view name);

    /// Runs before each stage of a `Write`, so that a test can fail it by throwing, or end the process there.
    std::function<void(WriteStep)> beforeWriteStep;

private:
    void Begin(WriteStep step) const;

    std::filesystem::path _folder;
};

} // namespace fh

#pragma once

#include "platform/Platform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fh {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, int code = 0) : std::runtime_error(what), code(code) {}

    /// The system's error number, or 0 when the system reported none.
    int code;
};

/// In a file's place is something that no game wrote there: a folder, a FIFO, a device, a link that leads out of the
/// data folder, or far more than a file of the game ever holds. Unlike other failures, trying again will not help.
class NotAFileError : public FileError {
public:
    using FileError::FileError;
};

/// The files of the private data folder, by plain name. Only their owner may read them. Failures throw `FileError`.
/// Every file is reached through the folder's handle, so that a folder moved away with the game running is still the
/// one it uses, and no link is followed out of the folder. No open waits for another program.
class Files : public Object {
public:
    /// Far above any save, so that only something that is no save reaches it.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;
    /// For preferences and settings.
    static constexpr std::uintmax_t kLargestSmallFile = std::uintmax_t{1} << 20;

    /// The stages of a `Write`. The file keeps its old content until `Rename` is through.
    enum class WriteStep { Create, Write, Sync, Rename };

    /// On the folder that the platform has locked.
    static std::shared_ptr<Files> CreateDefault();
    /// Opens the folder, which must exist. `handle`, when given, is an open handle of it that the files take over.
    explicit Files(std::filesystem::path folder, int handle = -1);
    Files(const Files&) = delete;
    ~Files() override;

    /// Where the file is, for messages and for tests. Throws for a name that would lead out of the folder.
    std::filesystem::path PathOf(std::string_view name) const;
    /// A path for a library that opens files by name. It leads through the folder's handle, and so to this folder
    /// whatever is put in its place.
    std::filesystem::path PathThroughHandle(std::string_view name) const;
    /// Anything of that name, a link or a folder too.
    bool Exists(std::string_view name) const;
    /// A link that leads out of the folder, or round in a loop: what a library that opens the file by name would
    /// follow out.
    bool LeadsOut(std::string_view name) const;
    /// 0 for a file that does not exist.
    std::uintmax_t Size(std::string_view name) const;
    /// Nothing when the file does not exist. Throws `NotAFileError` for anything that is not a regular file of at most
    /// `largest` bytes in the folder.
    std::optional<std::string> Read(std::string_view name, std::uintmax_t largest = kLargestFile) const;

    /// Replaces the file in one step: whatever happens meanwhile, it holds the whole old or the whole new content.
    /// The draft is a new file beside it, under a free name should something be in the way.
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
    /// Creates the draft of `name`'s next content and gives its name and descriptor.
    std::pair<std::string, int> CreateDraft(std::string_view name) const;
    /// The descriptor of the file, opened within the folder; below 0 on failure, with `errno` set.
    int Open(std::string_view name, int flags) const;

    std::filesystem::path _folder;
    int _handle;
};

} // namespace fh

#include "platform/storage/Files.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fh {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    const int code = errno;
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), strerror(code)), code);
}

/// Drafts tried before a write gives up: a few things in the way are cleared or stepped round, not a flood of them.
constexpr int kMostDrafts = 16;

/// A file that is open for as long as this lives.
class OpenFile {
public:
    /// A FIFO or a device opens at once and is then refused by `ReadAll`, rather than waited on.
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR)) {
        if (_descriptor < 0)
            Fail("open", _path);
    }
    OpenFile(fs::path path, int descriptor, std::nullptr_t) : _path(std::move(path)), _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// Reads a regular file of at most `largest` bytes, which may grow meanwhile no further than that.
    std::string ReadAll(std::uintmax_t largest) const {
        struct stat status;
        if (fstat(_descriptor, &status) != 0)
            Fail("look at", _path);
        if (!S_ISREG(status.st_mode))
            throw FileError(fmt::format("{} is not a regular file", _path.string()));
        const auto TooLarge = [&] {
            return FileError(fmt::format("{} is larger than {} bytes", _path.string(), largest), EFBIG);
        };
        if (static_cast<std::uintmax_t>(status.st_size) > largest)
            throw TooLarge();
        std::string content;
        std::array<char, 1 << 14> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count > 0)
                content.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("read", _path);
            if (content.size() > largest)
                throw TooLarge();
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("write", _path);
        }
    }

    void Sync() const {
        if (fsync(_descriptor) != 0)
            Fail("sync", _path);
    }

private:
    fs::path _path;
    int _descriptor;
};

/// Makes a rename survive a power cut. Not every file system can, and the files are whole either way.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

std::shared_ptr<Files> Files::CreateDefault() {
    return std::make_shared<Files>(Platform::Options().dataFolder);
}

fs::path Files::PathOf(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        throw FileError(fmt::format("\"{}\" is not a plain file name", name));
    return _folder / name;
}

bool Files::Exists(std::string_view name) const {
    // A file that cannot be looked at is not a missing one: nobody may take that for a first start.
    struct stat status;
    return lstat(PathOf(name).c_str(), &status) == 0 || errno != ENOENT;
}

std::uintmax_t Files::Size(std::string_view name) const {
    struct stat status;
    return stat(PathOf(name).c_str(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

std::optional<std::string> Files::Read(std::string_view name, std::uintmax_t largest) const {
    if (!Exists(name))
        return std::nullopt;
    return OpenFile(PathOf(name), O_RDONLY).ReadAll(largest);
}

std::pair<std::string, int> Files::CreateDraft(std::string_view name) const {
    for (int attempt = 0; attempt < kMostDrafts; ++attempt) {
        std::string draft = attempt == 0 ? fmt::format("{}.tmp", name) : fmt::format("{}.tmp-{}", name, attempt);
        const fs::path path = PathOf(draft);
        // A new file only: never one that a link leads to, nor a FIFO that would wait for a reader.
        constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int descriptor = open(path.c_str(), kNewFile, S_IRUSR | S_IWUSR);
        // What an interrupted write left is cleared; what cannot be (a folder) is stepped round.
        if (descriptor < 0 && errno == EEXIST && unlink(path.c_str()) == 0)
            descriptor = open(path.c_str(), kNewFile, S_IRUSR | S_IWUSR);
        if (descriptor >= 0)
            return {std::move(draft), descriptor};
        if (errno != EEXIST && errno != EISDIR && errno != EPERM)
            Fail("create", path);
    }
    throw FileError(fmt::format("Cannot find a free name for a draft of {}", PathOf(name).string()), EEXIST);
}

void Files::Write(std::string_view name, std::string_view content) {
    std::string draft;
    try {
        Begin(WriteStep::Create);
        auto [draftName, descriptor] = CreateDraft(name);
        draft = std::move(draftName);
        const OpenFile file(PathOf(draft), descriptor, nullptr);
        Begin(WriteStep::Write);
        file.WriteAll(content);
        Begin(WriteStep::Sync);
        file.Sync();
        Begin(WriteStep::Rename);
        Rename(draft, name);
    } catch (...) {
        if (!draft.empty())
            unlink(PathOf(draft).c_str());
        throw;
    }
}

void Files::Append(std::string_view name, std::string_view content) {
    OpenFile(PathOf(name), O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void Files::Rename(std::string_view name, std::string_view newName) {
    if (rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0)
        Fail("rename", PathOf(name));
    SyncFolder(_folder);
}

void Files::Remove(std::string_view name) {
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT)
        Fail("remove", PathOf(name));
}

std::string Files::SetAside(std::string_view name) {
    constexpr int kMostAttempts = 10'000;
    for (int number = 1; number <= kMostAttempts; ++number) {
        std::string unused = fmt::format("{}.damaged-{}", name, number);
        if (Exists(unused))
            continue;
        Rename(name, unused);
        return unused;
    }
    throw FileError(fmt::format("Cannot find an unused name for {}", PathOf(name).string()));
}

void Files::Begin(WriteStep step) const {
    if (beforeWriteStep)
        beforeWriteStep(step);
}

} // namespace fh

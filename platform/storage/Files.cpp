#include "platform/storage/Files.h"

#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

/// A file that is open for as long as this lives.
class OpenFile {
public:
    OpenFile(fs::path path, int descriptor) : _path(std::move(path)), _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// Refuses a FIFO or a device, which opened at once rather than waited, and gives the size.
    std::uintmax_t RequireRegular() const {
        struct stat status;
        if (fstat(_descriptor, &status) != 0)
            Fail("look at", _path);
        if (!S_ISREG(status.st_mode))
            throw NotAFileError(fmt::format("{} is not a regular file", _path.string()));
        return static_cast<std::uintmax_t>(status.st_size);
    }

    /// Reads a regular file of at most `largest` bytes, which may grow meanwhile no further than that.
    std::string ReadAll(std::uintmax_t largest) const {
        const std::uintmax_t size = RequireRegular();
        const auto TooLarge = [&] {
            return NotAFileError(fmt::format("{} is larger than {} bytes", _path.string(), largest), EFBIG);
        };
        if (size > largest)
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

/// Opens `name` in `folder`, following a link only as long as it stays inside. A FIFO or a device opens at once.
int OpenBeneath(int folder, const char* name, int flags) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC | O_NONBLOCK);
    how.mode = (flags & O_CREAT) ? kOwnerOnly : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const auto descriptor = static_cast<int>(syscall(SYS_openat2, folder, name, &how, sizeof how));
    // A system too old for that follows no link at all.
    if (descriptor < 0 && errno == ENOSYS)
        return openat(folder, name, flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, kOwnerOnly);
    return descriptor;
}

} // namespace

std::shared_ptr<Files> Files::CreateDefault() {
    const fs::path& folder = Platform::Options().dataFolder;
    const int locked = Platform::FolderHandle();
    const int handle = locked >= 0 ? fcntl(locked, F_DUPFD_CLOEXEC, 0) : -1;
    if (locked >= 0 && handle < 0)
        Fail("open", folder);
    return std::make_shared<Files>(folder, handle);
}

Files::Files(fs::path folder, int handle) : _folder(std::move(folder)), _handle(handle) {
    if (_handle < 0)
        _handle = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_handle < 0)
        Fail("open", _folder);
}

Files::~Files() {
    close(_handle);
}

fs::path Files::PathOf(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        throw FileError(fmt::format("\"{}\" is not a plain file name", name));
    return _folder / name;
}

fs::path Files::PathThroughHandle(std::string_view name) const {
    return fs::path(fmt::format("/proc/self/fd/{}", _handle)) / PathOf(name).filename();
}

int Files::Open(std::string_view name, int flags) const {
    return OpenBeneath(_handle, PathOf(name).filename().c_str(), flags);
}

bool Files::Exists(std::string_view name) const {
    // A file that cannot be looked at is not a missing one: nobody may take that for a first start.
    struct stat status;
    return fstatat(_handle, PathOf(name).filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

bool Files::LeadsOut(std::string_view name) const {
    const int descriptor = Open(name, O_RDONLY);
    if (descriptor >= 0) {
        close(descriptor);
        return false;
    }
    return errno == EXDEV || errno == ELOOP;
}

std::uintmax_t Files::Size(std::string_view name) const {
    struct stat status;
    const bool found = fstatat(_handle, PathOf(name).filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    return found ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

std::optional<std::string> Files::Read(std::string_view name, std::uintmax_t largest) const {
    const int descriptor = Open(name, O_RDONLY);
    if (descriptor < 0 && (errno == EXDEV || errno == ELOOP))
        throw NotAFileError(fmt::format("{} is a link that leads out of the data folder", PathOf(name).string()));
    // A link to nothing is no missing file: nobody may take that for a first start.
    if (descriptor < 0 && errno == ENOENT && Exists(name))
        throw NotAFileError(fmt::format("{} is a link to nothing", PathOf(name).string()));
    if (descriptor < 0 && errno == ENOENT)
        return std::nullopt;
    if (descriptor < 0)
        Fail("open", PathOf(name));
    return OpenFile(PathOf(name), descriptor).ReadAll(largest);
}

std::pair<std::string, int> Files::CreateDraft(std::string_view name) const {
    for (int attempt = 0; attempt < kMostDrafts; ++attempt) {
        std::string draft = attempt == 0 ? fmt::format("{}.tmp", name) : fmt::format("{}.tmp-{}", name, attempt);
        const fs::path path = PathOf(draft);
        // A new file only: never one that a link leads to, nor a FIFO that would wait for a reader.
        constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int descriptor = openat(_handle, draft.c_str(), kNewFile, kOwnerOnly);
        // What an interrupted write left is cleared; what cannot be (a folder, a file that may not be removed) is
        // stepped round.
        if (descriptor < 0 && errno == EEXIST) {
            if (unlinkat(_handle, draft.c_str(), 0) != 0)
                continue;
            descriptor = openat(_handle, draft.c_str(), kNewFile, kOwnerOnly);
        }
        if (descriptor >= 0)
            return {std::move(draft), descriptor};
        if (errno != EEXIST)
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
        const OpenFile file(PathOf(draft), descriptor);
        Begin(WriteStep::Write);
        file.WriteAll(content);
        Begin(WriteStep::Sync);
        file.Sync();
        Begin(WriteStep::Rename);
        Rename(draft, name);
    } catch (...) {
        if (!draft.empty())
            unlinkat(_handle, draft.c_str(), 0);
        throw;
    }
}

void Files::Append(std::string_view name, std::string_view content) {
    const int descriptor = Open(name, O_WRONLY | O_CREAT | O_APPEND);
    if (descriptor < 0 && (errno == EXDEV || errno == ELOOP))
        throw NotAFileError(fmt::format("{} is a link that leads out of the data folder", PathOf(name).string()));
    if (descriptor < 0)
        Fail("open", PathOf(name));
    const OpenFile file(PathOf(name), descriptor);
    file.RequireRegular();
    file.WriteAll(content);
}

void Files::Rename(std::string_view name, std::string_view newName) {
    const fs::path from = PathOf(name);
    if (renameat(_handle, from.filename().c_str(), _handle, PathOf(newName).filename().c_str()) != 0)
        Fail("rename", from);
    // Makes the rename survive a power cut. Not every file system can, and the files are whole either way.
    fsync(_handle);
}

void Files::Remove(std::string_view name) {
    if (unlinkat(_handle, PathOf(name).filename().c_str(), 0) != 0 && errno != ENOENT)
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

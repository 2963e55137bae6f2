#include "platform/storage/Files.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fh {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), strerror(errno)));
}

/// A file that is open for as long as this lives.
class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (_descriptor < 0)
            Fail("open", _path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string content;
        std::array<char, 1 << 14> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count > 0)
                content.append(buffer.data(), count);
            else if (errno != EINTR)
                Fail("read", _path);
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(count);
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
    return stat(PathOf(name).c_str(), &status) == 0 ? status.st_size : 0;
}

std::optional<std::string> Files::Read(std::string_view name) const {
    if (!Exists(name))
        return std::nullopt;
    return OpenFile(PathOf(name), O_RDONLY).ReadAll();
}

void Files::Write(std::string_view name, std::string_view content) {
    const std::string draft = fmt::format("{}.tmp", name);
    try {
        Begin(WriteStep::Create);
        const OpenFile file(PathOf(draft), O_WRONLY | O_CREAT | O_TRUNC);
        Begin(WriteStep::Write);
        file.WriteAll(content);
        Begin(WriteStep::Sync);
        file.Sync();
        Begin(WriteStep::Rename);
        Rename(draft, name);
    } catch (...) {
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

#include "platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fh::Platform {

namespace {

namespace fs = std::filesystem;

/// The claim on a data folder. The system releases it however the process ends.
/// The folder itself is locked, so that the claim holds whatever becomes of the files in it; the file "lock" is locked
/// as well, as earlier versions of the game look at that. The folder's handle is what every file is reached through.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        _folder = Claim(folder, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        _file = Claim(folder, OpenLockFile(folder));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        close(_file);
        close(_folder);
    }

    int Folder() const { return _folder; }

private:
    static constexpr const char* kLockFile = "lock";

    int Claim(const fs::path& folder, int descriptor) {
        if (descriptor < 0)
            Refuse(fmt::format("Cannot use the data folder {}: {}", folder.string(), strerror(errno)));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            Refuse(fmt::format("Farvanhold is already running on the data folder {}", folder.string()));
        }
        return descriptor;
    }

    /// The folder is already claimed, so whatever is in the lock file's place and is no plain file (a folder, a link,
    /// a FIFO) is replaced rather than followed or refused.
    int OpenLockFile(const fs::path& folder) const {
        constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
        const int descriptor = openat(_folder, kLockFile, kFlags, kOwnerOnly);
        struct stat status;
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
            return descriptor;
        if (descriptor >= 0)
            close(descriptor);
        else if (errno != ELOOP && errno != EISDIR && errno != ENXIO && errno != EOPNOTSUPP)
            return -1;
        Log::Warning("Something that is no plain file is in the place of {}, and is replaced",
                     (folder / kLockFile).string());
        if (unlinkat(_folder, kLockFile, 0) != 0 && unlinkat(_folder, kLockFile, AT_REMOVEDIR) != 0)
            MoveAside();
        return openat(_folder, kLockFile, kFlags | O_EXCL, kOwnerOnly);
    }

    /// A folder with something in it is kept, under a free name.
    void MoveAside() const {
        constexpr int kMostAttempts = 100;
        for (int number = 1; number <= kMostAttempts; ++number) {
            const std::string unused = fmt::format("{}.damaged-{}", kLockFile, number);
            if (renameat2(_folder, kLockFile, _folder, unused.c_str(), RENAME_NOREPLACE) == 0 || errno != EEXIST)
                return;
        }
    }

    [[noreturn]] void Refuse(std::string message) {
        if (_folder >= 0)
            close(_folder);
        throw PlatformError(std::move(message));
    }

    int _folder = -1;
    int _file = -1;
};

struct State {
    ~State() { Drop(); }

    void Drop() {
        // Newest first: a service may use those that were made for it.
        while (!services.empty()) {
            const auto last = std::move(services.back());
            services.pop_back();
        }
        lock.reset();
        refusal.reset();
        std::error_code ignored;
        if (std::exchange(temporary, false))
            fs::remove_all(options->dataFolder, ignored);
        options.reset();
    }

    std::optional<PlatformOptions> options;
    std::unique_ptr<FolderLock> lock;
    bool temporary = false;
    std::optional<std::string> refusal;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
};

State state;
const OnReset kReset([] { state.Drop(); });

/// Columns of a line of a message box, which some systems draw as one line however wide.
constexpr int kLongestBoxLine = 70;

/// The columns that the letter at `text[index]` takes: two for the wide letters of Korean, Japanese and Chinese.
int ColumnsOf(std::string_view text, std::size_t index) {
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    constexpr unsigned kThreeBytes = 0xE0;
    constexpr unsigned kFourBytes = 0xF0;
    if (byte(index) < kThreeBytes || byte(index) >= kFourBytes)
        return byte(index) >= kFourBytes ? 2 : 1;
    const unsigned letter =
        ((byte(index) & 0x0Fu) << 12) | ((byte(index + 1) & 0x3Fu) << 6) | (byte(index + 2) & 0x3Fu);
    const bool wide = (letter >= 0x1100 && letter <= 0x115F) || (letter >= 0x2E80 && letter <= 0xA4CF) ||
                      (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0xF900 && letter <= 0xFAFF) ||
                      (letter >= 0xFF00 && letter <= 0xFF60);
    return wide ? 2 : 1;
}

/// Breaks `text` into lines of at most `longest` columns, at a space in the line's second half if there is one.
std::string InLines(std::string_view text, int longest) {
    const auto startsALetter = [&](std::size_t index) {
        return (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80;
    };
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string_view::npos;
    int columns = 0;
    int columnsBeforeSpace = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!startsALetter(index))
            continue;
        if (text[index] == '\n') {
            lines.append(text.substr(lineStart, index + 1 - lineStart));
            lineStart = index + 1;
            lastSpace = std::string_view::npos;
            columns = 0;
            continue;
        }
        if (text[index] == ' ') {
            lastSpace = index;
            columnsBeforeSpace = columns;
        }
        columns += ColumnsOf(text, index);
        if (columns <= longest)
            continue;
        // A line without spaces, as in Thai or Japanese, is broken where it is full.
        const bool atSpace = lastSpace != std::string_view::npos && columnsBeforeSpace >= longest / 2;
        const std::size_t cut = atSpace ? lastSpace : index;
        lines.append(text.substr(lineStart, cut - lineStart)).push_back('\n');
        lineStart = atSpace ? cut + 1 : cut;
        lastSpace = std::string_view::npos;
        columns = 0;
        for (std::size_t counted = lineStart; counted <= index; ++counted)
            columns += startsALetter(counted) ? ColumnsOf(text, counted) : 0;
    }
    return lines.append(text.substr(lineStart));
}

std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return {};
}

} // namespace

void SetUp(PlatformOptions options) {
    state.Drop();
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    if (options.language.empty())
        options.language = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});

    std::error_code error;
    if (fs::create_directories(options.dataFolder, error))
        fs::permissions(options.dataFolder, fs::perms::owner_all, error);
    if (error)
        throw PlatformError(
            fmt::format("Cannot create the data folder {}: {}", options.dataFolder.string(), error.message()));
    state.lock = std::make_unique<FolderLock>(options.dataFolder);
    state.options = std::move(options);
}

const PlatformOptions& Options() {
    if (!state.options) {
        std::string folder = fs::temp_directory_path() / "farvanhold-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw PlatformError(fmt::format("Cannot create {}: {}", folder, strerror(errno)));
        state.options = PlatformOptions{.dataFolder = folder, .language = "en", .headless = true};
        state.temporary = true;
    }
    return *state.options;
}

fs::path DefaultDataFolder() {
    if (const fs::path shared = Environment({"XDG_DATA_HOME"}); shared.is_absolute())
        return shared / "farvanhold";
    return fs::path(Environment({"HOME"})) / ".local/share/farvanhold";
}

int FolderHandle() {
    return state.lock ? state.lock->Folder() : -1;
}

void Refuse(std::string message) {
    Log::Error("{}", message);
    state.refusal = std::move(message);
    FrameLoop::RequestQuit();
}

const std::optional<std::string>& Refusal() {
    return state.refusal;
}

bool ShowSystemMessage(const std::string& title, const std::string& text) {
    const std::string lines = InLines(text, kLongestBoxLine);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0)
        return true;
    Log::Error("The message box could not be shown ({}), so the player is told only here: {}", SDL_GetError(), text);
    return false;
}

void* Find(const std::type_info& service) {
    for (const auto& [type, instance] : state.services) {
        if (type == service)
            return instance.get();
    }
    return nullptr;
}

void Store(const std::type_info& service, std::shared_ptr<void> instance) {
    std::erase_if(state.services, [&](const auto& entry) { return entry.first == service; });
    state.services.emplace_back(service, std::move(instance));
}

} // namespace fh::Platform

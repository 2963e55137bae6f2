#include "platform/Platform.h"

#include "engine/core/Reset.h"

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
/// as well, as earlier versions of the game look at that.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        _folder = Claim(folder, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        _file = Claim(folder, open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        close(_file);
        close(_folder);
    }

private:
    int Claim(const fs::path& folder, int descriptor) {
        if (descriptor < 0)
            Refuse(fmt::format("Cannot use the data folder {}: {}", folder.string(), strerror(errno)));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            Refuse(fmt::format("Farvanhold is already running on the data folder {}", folder.string()));
        }
        return descriptor;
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
        std::error_code ignored;
        if (std::exchange(temporary, false))
            fs::remove_all(options->dataFolder, ignored);
        options.reset();
    }

    std::optional<PlatformOptions> options;
    std::unique_ptr<FolderLock> lock;
    bool temporary = false;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
};

State state;
const OnReset kReset([] { state.Drop(); });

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

void ShowSystemMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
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

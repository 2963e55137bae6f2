#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace fh {

/// How a program wants the services of the device set up.
struct PlatformOptions {
    /// Empty for `Platform::DefaultDataFolder()`.
    std::filesystem::path dataFolder;
    /// The cloud store's file or its server's URL; empty for the build setting, and then a file in the data folder.
    std::string cloud;
    /// The device's language as a locale names it ("en", "vi", "ja_JP"); empty for the environment's.
    std::string language;
    /// No sound, no other program is started, and the in-process cloud answers on the next frame, so runs replay.
    bool headless = false;
};

/// The data folder cannot be used; the message says why, in words for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds the services of the device. Game code has them injected (`Provide` hands them to the dependency context);
/// `Platform::Get<Preferences>()` is for the platform itself, tests and what has no component to inject into. Each is
/// made on first use by its own `CreateDefault`, and all are dropped by an engine reset. Without `SetUp` the platform
/// is headless and English, on a temporary data folder that goes with the reset.
namespace Platform {

/// Creates the data folder and locks it against a second copy of the game. Throws `PlatformError`.
void SetUp(PlatformOptions options);
/// The options in force, with the data folder and the language filled in.
const PlatformOptions& Options();
/// $XDG_DATA_HOME/farvanhold.
std::filesystem::path DefaultDataFolder();
/// The handle of the locked data folder, or -1 before `SetUp`.
int FolderHandle();
/// Stops the game before it has begun, for a reason in the player's words: the loop is asked to quit, and whoever
/// runs it tells the player.
void Refuse(std::string message);
/// The reason given to `Refuse`, if any.
const std::optional<std::string>& Refusal();
/// A message box of the system, for what a player at the desktop must see though the game cannot start. It waits
/// until the player closes it. Where it cannot be shown (no display, no fonts), the log says so and has the text.
bool ShowSystemMessage(const std::string& title, const std::string& text);

void* Find(const std::type_info& service);
/// The service of that class, made on first use, when it is one that the dependency context may inject; else null.
Object* Provide(std::type_index service);
void Store(const std::type_info& service, std::shared_ptr<void> instance);

/// Puts another implementation in a service's place, before its first use.
template <class Service>
void Replace(std::shared_ptr<Service> instance) {
    Store(typeid(Service), std::move(instance));
}

template <class Service>
Service& Get() {
    if (!Find(typeid(Service)))
        Replace<Service>(Service::CreateDefault());
    return *static_cast<Service*>(Find(typeid(Service)));
}

} // namespace Platform

} // namespace fh

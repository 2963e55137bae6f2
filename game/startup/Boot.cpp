#include "game/startup/Boot.h"

#include "engine/assets/Localization.h"
#include "engine/scene/Scenes.h"
#include "game/persistence/PlayerProfile.h"
#include "game/startup/GameCtrl.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace fh::Boot {

namespace {

// The boot runs before any scene, and so before any behaviour has services injected.
bool IsFirstStart() {
    const Preferences& preferences = Platform::Get<Preferences>();
    return preferences.GetInt(kHasIntroKey) != 1 && !preferences.HasKey(GameCtrl::LanguageKey) &&
           !Platform::Get<Files>().Exists(PlayerProfile::DATA_PATH);
}

} // namespace

void Start() {
    // Until the boot has settled the language, the one chosen before, or else the device's, is the best guess. What
    // stops the start, such as a save that cannot be read, is said in it.
    const std::string chosen = Platform::Get<Preferences>().GetString(GameCtrl::LanguageKey);
    if (!chosen.empty())
        Localization::SetLanguage(chosen);
    else if (const auto code = GameCtrl::FromLanguageToCountry(Platform::Get<Device>().Language()))
        Localization::SetLanguage(*code);

    Scenes::LoadNow(std::string(IsFirstStart() ? kIntroScene : kScene));
}

} // namespace fh::Boot

#include "game/startup/Boot.h"

#include "engine/assets/Localization.h"
#include "engine/scene/Scenes.h"
#include "game/startup/GameCtrl.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace fh::Boot {

void Start() {
    // Until the boot has settled the language, the device's is the best guess.
    if (const auto code = GameCtrl::FromLanguageToCountry(Platform::Get<Device>().Language()))
        Localization::SetLanguage(*code);

    const Preferences& preferences = Platform::Get<Preferences>();
    const bool isFirstStart = preferences.GetInt(kHasIntroKey) != 1 && !preferences.HasKey(GameCtrl::LanguageKey);
    Scenes::LoadNow(std::string(isFirstStart ? kIntroScene : kScene));
}

} // namespace fh::Boot

#pragma once

#include "framework/core/ZORBehaviour.h"
#include "platform/audio/AudioClip.h"

namespace fh {

class AudioListener;
class AudioSource;
class PlayerProfile;

enum class UISound { GoldSound, CashSound, KeySound, CloseSound, OpenSound, UpgradeSound };
constexpr std::string_view EnumNames(UISound) {
    return "GoldSound CashSound KeySound CloseSound OpenSound UpgradeSound";
}

/// The clip of one interface sound.
struct UISoundData {
    static void Describe(Type<UISoundData>& type);

    UISound _key = UISound::GoldSound;
    Ref<AudioClip> _audio;
};

/// Plays the sounds of the interface and of abilities, and follows the player's sound setting.
class AudioMng : public ZORBehaviour {
public:
    static void Describe(Type<AudioMng>& type);

    void PlayUISound(UISound key);
    void PlaySound(Ref<AudioClip> clip);
    void EnableAudio();
    void DisableAudio();

    void OnDependenciesReady() override;

private:
    Ref<AudioSource> _UIAudio;
    Ref<AudioSource> _ingameAudio;
    Ref<AudioSource> _bgAudio;
    std::vector<UISoundData> _uiSoundConfig;
    Ref<AudioListener> _listener;
    Ref<PlayerProfile> _userData;
    std::map<UISound, Ref<AudioClip>> _uiDictData;
};

} // namespace fh

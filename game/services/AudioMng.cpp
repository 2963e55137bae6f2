/*
 * Plays interface clips by key or directly, both through the one interface source. Once its
 * dependencies are ready it builds the key lookup from the configured list, ties the listener to
 * the saved sound setting, and only then registers itself in the local context.
 */
#include "game/services/AudioMng.h"

#include "engine/core/Random.h"
#include "game/persistence/PlayerProfile.h"
#include "platform/audio/AudioSource.h"

namespace fh {

namespace {

const RegisterType<AudioMng, ZORBehaviour> kAudioMng("AudioMng");

} // namespace

void UISoundData::Describe(Type<UISoundData>& type) {
    type.Field("_key", &UISoundData::_key);
    type.Field("_audio", &UISoundData::_audio);
}

void AudioMng::Describe(Type<AudioMng>& type) {
    type.Field("_UIAudio", &AudioMng::_UIAudio);
    type.Field("_ingameAudio", &AudioMng::_ingameAudio);
    type.Field("_bgAudio", &AudioMng::_bgAudio);
    type.Field("_uiSoundConfig", &AudioMng::_uiSoundConfig);
    type.Field("_listener", &AudioMng::_listener);
    type.Inject("_userData", &AudioMng::_userData);
}

void AudioMng::OnDependenciesReady() {
    // A copy, so that drawing the seed leaves the looks of the run as they were.
    Random looks = Random::Cosmetic();
    AudioSource::SeedVariation(looks.Next());
    // If two entries share a key, the later one wins.
    for (const UISoundData& sound : _uiSoundConfig)
        _uiDictData[sound._key] = sound._audio;
    _userData->MasterData()._setting.Sound.Subscribe(this, [this](bool on) { on ? EnableAudio() : DisableAudio(); });
    LocalContext().Register<AudioMng>(this);
}

void AudioMng::PlayUISound(UISound key) {
    // Looked up with find, so a key without an entry plays nothing and adds no empty one to the
    // map.
    if (const auto found = _uiDictData.find(key); found != _uiDictData.end())
        PlaySound(found->second);
}

void AudioMng::PlaySound(Ref<AudioClip> clip) {
    _UIAudio->PlayOneShot(clip);
}

void AudioMng::EnableAudio() {
    _listener->SetEnabled(true);
}

void AudioMng::DisableAudio() {
    // This switches off the listener, not the sources: PlaySound still hands its clip over while
    // the sound is off.
    _listener->SetEnabled(false);
}

} // namespace fh

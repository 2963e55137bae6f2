#include "platform/audio/AudioSource.h"

#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Selectable.h"
#include "platform/audio/AudioOutput.h"

namespace fh {

namespace {

const RegisterType<AudioListener, Component> kAudioListener("AudioListener");
const RegisterType<AudioSource, Component> kAudioSource("AudioSource");
const RegisterType<ClickSound, Component> kClickSound("ClickSound");

int listeners = 0;
/// When each clip, by its instance id, may start again.
std::unordered_map<int, double> restingUntil;
/// Apart from the game's other generators, so that whether a sound plays changes nothing else.
Random variation;
/// The largest detuning a recipe may ask for: an octave.
constexpr float kMostSemitones = 12;

const OnReset kReset([] {
    listeners = 0;
    restingUntil.clear();
    variation = Random();
});

} // namespace

bool AudioListener::IsAnyListening() {
    return listeners > 0 && !FrameLoop::IsPaused();
}

void AudioListener::OnEnable() {
    ++listeners;
    // Opens the device now rather than at the first sound.
    Platform::Get<AudioOutput>();
}

void AudioListener::OnDisable() {
    if (--listeners == 0)
        Platform::Get<AudioOutput>().StopAll();
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip);
    type.Field("volume", &AudioSource::_volume);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip) {
    if (!clip || !AudioListener::IsAnyListening())
        return;
    const double now = Time::Now(Clock::Real);
    double& until = restingUntil[clip->GetInstanceId()];
    if (now < until)
        return;
    until = now + clip->recipe.gap;
    const float vary = std::clamp(clip->recipe.vary, 0.f, kMostSemitones);
    Platform::Get<AudioOutput>().Play(*clip, _volume, vary > 0 ? variation.Range(-vary, vary) : 0);
}

void AudioSource::SeedVariation(std::uint64_t seed) {
    variation = Random(seed);
}

void ClickSound::Describe(Type<ClickSound>& type) {
    type.Field("source", &ClickSound::_source);
    type.Field("clip", &ClickSound::_clip);
}

void ClickSound::Awake() {
    Selectable::AnyClicked().Add(this, [this](const Ref<Selectable>& control) {
        if (!control->IsSilent())
            _source->PlayOneShot(_clip);
    });
}

} // namespace fh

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

/// What a clip played of late.
struct Recent {
    /// When it may start again.
    double restingUntil = 0;
    /// How many playings it had of late, each counting for less as it grows older, as of `at`.
    double crowd = 0;
    double at = 0;
    int variant = -1;
};

int listeners = 0;
/// By the clips' instance ids.
std::unordered_map<int, Recent> recents;
/// Apart from the game's other generators, so that whether a sound plays changes nothing else.
Random variation;
/// The largest detuning a recipe may ask for: an octave.
constexpr float kMostSemitones = 12;
constexpr float kMostDecibels = 12;
/// A sound asked for again soon after it played is softer for each recent playing, each counting for less as it grows
/// older by this time constant, and is not played at all while they count for more than `kMostCrowd`: a run of one
/// sound thins out rather than piling up.
constexpr double kCrowdSeconds = 0.5;
constexpr float kSofterPerRecent = 3;
constexpr double kMostCrowd = 2;

const OnReset kReset([] {
    listeners = 0;
    recents.clear();
    variation = Random();
});

float Vary(float most, float limit) {
    const float range = std::clamp(most, 0.f, limit);
    return range > 0 ? variation.Range(-range, range) : 0;
}

/// Any way of making the sound but the one heard last.
int OtherVariant(const SoundRecipe& recipe, int last) {
    const int count = recipe.Variants();
    if (count < 2)
        return 0;
    if (last < 0 || last >= count)
        return variation.Range(0, count);
    const int other = variation.Range(0, count - 1);
    return other >= last ? other + 1 : other;
}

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
    const SoundRecipe& recipe = clip->recipe;
    const double now = Time::Now(Clock::Real);
    Recent& recent = recents[clip->GetInstanceId()];
    if (now < recent.restingUntil)
        return;
    const double crowd = recent.crowd * std::exp(-(now - recent.at) / kCrowdSeconds);
    if (crowd > kMostCrowd)
        return;
    const int variant = OtherVariant(recipe, recent.variant);
    recent = {.restingUntil = now + recipe.gap, .crowd = crowd + 1, .at = now, .variant = variant};
    const float semitones = Vary(recipe.vary, kMostSemitones);
    const float decibels = Vary(recipe.varyLevel, kMostDecibels) - kSofterPerRecent * static_cast<float>(crowd);
    Platform::Get<AudioOutput>().Play(
        *clip, {.volume = _volume * std::pow(10.f, decibels / 20), .semitones = semitones, .variant = variant});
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

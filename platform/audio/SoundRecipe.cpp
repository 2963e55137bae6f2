#include "platform/audio/SoundRecipe.h"

#include "engine/core/Random.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"

#include <numbers>

namespace fh {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRate = SoundRecipe::kSampleRate;
constexpr float kLongestSeconds = 4;
/// A volume of 1 is as loud as a steady full-scale 1 kHz sine, which reads this.
constexpr double kLoudnessOfFullVolume = -3.01;
/// However quiet it measures, a single sound keeps this much headroom below the mixer's ceiling once the master level
/// has lifted it (-3 dBFS), so that only sounds piling up ever reach the limiter.
const float kPeakCeiling = 0.708f / Mixer::kMasterGain;
/// A tail this far below the peak (-60 dB) is inaudible and would only hold a voice.
constexpr float kAudibleFraction = 0.001f;
constexpr float kEndFadeSeconds = 0.005f;

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::clamp(seconds, 0.f, kLongestSeconds) * kRate);
}

/// Slides through the frequencies in equal times and even musical steps.
float Glide(const std::vector<float>& frequencies, float progress) {
    if (frequencies.size() < 2)
        return frequencies.empty() ? 0 : frequencies.front();
    const float place = progress * static_cast<float>(frequencies.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), frequencies.size() - 2);
    const float from = std::max(frequencies[index], 1.f);
    return from * std::pow(std::max(frequencies[index + 1], 1.f) / from, place - static_cast<float>(index));
}

/// A resonant filter that gives both the band around a frequency and all below it.
struct Filter {
    void Feed(float sample, float frequency, float damping) {
        const float gain = std::tan(kTurn / 2 * std::min(frequency / kRate, 0.45f));
        band = (bandState + gain * (sample - lowState)) / (1 + gain * (gain + damping));
        low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    float band = 0, low = 0, bandState = 0, lowState = 0;
};

/// The source of one note.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint64_t seed) : _wave(wave), _noise(seed) {}

    float Next(float frequency, float progress) {
        _phase += frequency / kRate;
        const float angle = kTurn * static_cast<float>(std::fmod(_phase, kPhaseWrap));
        switch (_wave) {
        case Wave::Sine:
            return std::sin(angle);
        case Wave::Triangle:
            return std::asin(std::sin(angle)) * 4 / kTurn;
        case Wave::Square:
            return 0.7f * std::tanh(4 * std::sin(angle));
        case Wave::Saw:
            return 0.6f * Harmonics(angle, frequency);
        case Wave::Bell:
            // The overtones of a struck bar, which die before its note does.
            return 0.8f * std::sin(angle) +
                   std::pow(1 - progress, 3.f) * (0.35f * std::sin(2.76f * angle) + 0.12f * std::sin(5.4f * angle));
        case Wave::Noise:
            _band.Feed(_noise.Range(-1.f, 1.f), frequency, 0.9f);
            // A low band is a narrow one; this keeps all of them about as loud.
            return _band.band * std::sqrt(8000 / std::max(frequency, 20.f));
        }
        return 0;
    }

private:
    /// A whole number of turns for every overtone.
    static constexpr double kPhaseWrap = 25;

    static float Harmonics(float angle, float frequency) {
        float sum = 0;
        for (float order = 1; order <= 10 && order * frequency < kRate / 4; ++order)
            sum += std::sin(order * angle) / order;
        return sum;
    }

    Wave _wave;
    Random _noise;
    Filter _band;
    double _phase = 0;
};

void AddNote(std::vector<float>& mix, const SoundLayer& layer, float start, float semitones) {
    const std::size_t first = Samples(start);
    const std::size_t count = Samples(layer.length);
    const std::size_t attack = std::max<std::size_t>(Samples(layer.attack), 1);
    const std::size_t release = Samples(0.005f);
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(layer.wave, first + count);
    Filter filter;
    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / kRate;
        const float progress = static_cast<float>(index) / static_cast<float>(count);
        const float bend = semitones + layer.vibrato.y * std::sin(kTurn * layer.vibrato.x * time);
        float sample = oscillator.Next(Glide(layer.pitch, progress) * std::exp2(bend / 12), progress);
        if (!layer.cutoff.empty()) {
            filter.Feed(sample, Glide(layer.cutoff, progress), 1.2f);
            sample = filter.low;
        }
        const auto left = static_cast<float>(count - index);
        float envelope = index < attack ? static_cast<float>(index) / static_cast<float>(attack)
                                        : std::pow(left / static_cast<float>(count - attack), layer.decay);
        envelope *= std::min(left / static_cast<float>(release), 1.f);
        envelope *= 1 - layer.tremolo.y * (0.5f - 0.5f * std::cos(kTurn * layer.tremolo.x * time));
        mix[first + index] += sample * envelope * layer.level;
    }
}

void AddEcho(std::vector<float>& mix, float delay, float strength) {
    constexpr std::size_t kRepeats = 3;
    const std::vector<float> dry = mix;
    const std::size_t offset = Samples(delay);
    mix.resize(dry.size() + kRepeats * offset);
    for (std::size_t repeat = 1; repeat <= kRepeats; ++repeat) {
        const float level = std::pow(strength, static_cast<float>(repeat));
        for (std::size_t index = 0; index < dry.size(); ++index)
            mix[index + repeat * offset] += dry[index] * level;
    }
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Cuts what is left once the sound has died below hearing, with a short fade so the cut cannot click.
void TrimTail(std::vector<float>& mix) {
    const float floor = Peak(mix) * kAudibleFraction;
    const auto last =
        std::find_if(mix.rbegin(), mix.rend(), [floor](float sample) { return std::abs(sample) > floor; });
    const std::size_t fade = Samples(kEndFadeSeconds);
    const std::size_t end = std::min(mix.size(), static_cast<std::size_t>(mix.rend() - last) + fade);
    mix.resize(end);
    for (std::size_t index = 0; index < std::min(fade, end); ++index)
        mix[end - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
}

} // namespace

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave);
    type.Field("at", &SoundLayer::at);
    type.Field("length", &SoundLayer::length);
    type.Field("level", &SoundLayer::level);
    type.Field("attack", &SoundLayer::attack);
    type.Field("decay", &SoundLayer::decay);
    type.Field("pitch", &SoundLayer::pitch);
    type.Field("cutoff", &SoundLayer::cutoff);
    type.Field("notes", &SoundLayer::notes);
    type.Field("step", &SoundLayer::step);
    type.Field("vibrato", &SoundLayer::vibrato);
    type.Field("tremolo", &SoundLayer::tremolo);
}

void SoundRecipe::Describe(Type<SoundRecipe>& type) {
    type.Field("volume", &SoundRecipe::volume);
    type.Field("vary", &SoundRecipe::vary);
    type.Field("varyLevel", &SoundRecipe::varyLevel);
    type.Field("gap", &SoundRecipe::gap);
    type.Field("echo", &SoundRecipe::echo);
    type.Field("priority", &SoundRecipe::priority);
    type.Field("layers", &SoundRecipe::layers);
    type.Field("variants", &SoundRecipe::variants);
}

void SoundVariant::Describe(Type<SoundVariant>& type) {
    type.Field("layers", &SoundVariant::layers);
}

int SoundRecipe::Variants() const {
    return 1 + static_cast<int>(variants.size());
}

std::vector<float> SoundRecipe::Render(int variant) const {
    const std::vector<SoundLayer>& made =
        variant > 0 && variant < Variants() ? variants[static_cast<std::size_t>(variant - 1)].layers : layers;
    std::vector<float> mix;
    for (const SoundLayer& layer : made) {
        for (std::size_t note = 0; note < layer.notes.size(); ++note)
            AddNote(mix, layer, layer.at + layer.step * static_cast<float>(note), layer.notes[note]);
    }
    if (echo.y > 0)
        AddEcho(mix, echo.x, echo.y);

    const double loudness = Loudness::Momentary(mix, kRate);
    if (loudness <= Loudness::kSilence || volume <= 0)
        return std::vector<float>(mix.size());
    const double wanted = 20 * std::log10(std::min(volume, 1.f)) + kLoudnessOfFullVolume;
    const float gain = std::min(static_cast<float>(std::pow(10, (wanted - loudness) / 20)), kPeakCeiling / Peak(mix));
    for (float& sample : mix)
        sample *= gain;
    TrimTail(mix);
    // The sound is kept for the whole game; the notes and the tail left room behind them.
    mix.shrink_to_fit();
    return mix;
}

} // namespace fh

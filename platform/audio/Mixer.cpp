#include "platform/audio/Mixer.h"

#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>

namespace fh {

namespace {

/// Long enough not to click, short enough that the newcomer is not kept waiting: 5 ms.
constexpr int kFadeSamples = SoundRecipe::kSampleRate / 200;
/// How quickly the limiter lets the level back up after a peak: about 50 ms.
const float kRelease = 1 - std::exp(-1.f / (0.05f * SoundRecipe::kSampleRate));

} // namespace

bool Mixer::Start(Sound sound) {
    if (!sound.samples || sound.samples->size() < 2)
        return false;
    const std::lock_guard lock(_mutex);
    Voice voice{.samples = std::move(sound.samples),
                .stride = std::exp2(sound.semitones / 12),
                .volume = sound.volume,
                .priority = sound.priority,
                .started = ++_starts};
    if (_voices.size() < kVoices) {
        _voices.push_back(std::move(voice));
        return true;
    }
    // The least important gives way; among equals, the one that has played longest.
    const auto victim = std::ranges::min_element(_voices, [](const Voice& a, const Voice& b) {
        return std::pair(a.priority, a.started) < std::pair(b.priority, b.started);
    });
    if (victim->priority > voice.priority)
        return false;
    victim->fading = kFadeSamples;
    _leaving.push_back(std::exchange(*victim, std::move(voice)));
    return true;
}

void Mixer::StopAll() {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        voice.fading = kFadeSamples;
        _leaving.push_back(std::move(voice));
    }
    _voices.clear();
}

int Mixer::Playing() {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

std::optional<float> Mixer::Next(Voice& voice) {
    const auto index = static_cast<std::size_t>(voice.place);
    if (voice.fading == 0 || index + 1 >= voice.samples->size())
        return std::nullopt;
    const std::vector<float>& samples = *voice.samples;
    float value =
        std::lerp(samples[index], samples[index + 1], static_cast<float>(voice.place - static_cast<double>(index)));
    voice.place += voice.stride;
    if (voice.fading > 0)
        value *= static_cast<float>(voice.fading--) / kFadeSamples;
    return value * voice.volume;
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    const auto ended = [out](Voice& voice) {
        for (float& sample : out) {
            const std::optional<float> value = Next(voice);
            if (!value)
                return true;
            sample += *value;
        }
        return false;
    };
    const std::lock_guard lock(_mutex);
    std::erase_if(_voices, ended);
    std::erase_if(_leaving, ended);
    for (float& sample : out)
        sample = Limit(sample * kMasterGain);
}

// Each sample is played `kLookahead - 1` samples after its true peak is known, at a gain no higher than any sample of
// the lookahead needs, averaged over the lookahead so that it glides. Every gain in that average was chosen while the
// sample was in view, so none exceeds what it needs, and the output keeps below the ceiling between its samples too.
float Mixer::Limit(float incoming) {
    const long now = _sampleCount++;
    const float level = _peaks.Next(incoming);
    const float sample = _peaks.Centre();
    const float needed = level > kCeiling ? kCeiling / level : 1;
    while (!_neededGains.empty() && _neededGains.back().second >= needed)
        _neededGains.pop_back();
    _neededGains.emplace_back(now, needed);
    while (_neededGains.front().first <= now - kLookahead)
        _neededGains.pop_front();

    _heldGain = std::min(_neededGains.front().second, _heldGain + (1 - _heldGain) * kRelease);
    _gainSum += _heldGain - _heldGains.front();
    _heldGains.pop_front();
    _heldGains.push_back(_heldGain);

    _delayed.push_back(sample);
    const float due = _delayed.front();
    _delayed.pop_front();
    return due * static_cast<float>(_gainSum / kLookahead);
}

} // namespace fh

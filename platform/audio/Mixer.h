#pragma once

#include "platform/audio/Loudness.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace fh {

/// Sums the sounds playing at once into one stream. It plays a few voices at a time; a newcomer takes the voice of
/// the least important sound, which fades out rather than stopping dead, and a limiter keeps the sum below full
/// scale. Sounds start from the game's thread while the device pulls the mix from its own.
class Mixer {
public:
    static constexpr int kVoices = 10;
    /// The loudest the mix may reach: -1 dBFS.
    static constexpr float kCeiling = 0.891f;
    /// What the sum of the sounds is lifted by before the limiter, so that a battle is heard at a level one leaves
    /// alone (about -18 LUFS): +10 dB.
    static constexpr float kMasterGain = 3.162f;
    /// How far ahead the limiter looks, so it turns down smoothly before a peak rather than on it.
    static constexpr int kLookahead = 64;
    /// How many samples late the mix comes out: the limiter reads each sample's true peak, which takes a few samples
    /// beyond it, then looks ahead.
    static constexpr int kDelay = static_cast<int>(Loudness::PeakReader::kDelay) + kLookahead - 1;

    using Samples = std::shared_ptr<const std::vector<float>>;

    struct Sound {
        Samples samples;
        float volume = 1;
        float semitones = 0;
        int priority = 1;
    };

    /// False when every voice plays something more important, so this sound is not heard.
    bool Start(Sound sound);
    /// Fades out everything that sounds.
    void StopAll();
    /// Fills `out` with what plays next, at the master level and `kDelay` samples late.
    void Mix(std::span<float> out);
    int Playing();

private:
    struct Voice {
        Samples samples;
        double place = 0;
        double stride = 1;
        float volume = 1;
        int priority = 1;
        long started = 0;
        /// Samples left of a fade-out; negative while the voice plays on.
        int fading = -1;
    };

    /// The voice's next sample, or none once it has ended.
    static std::optional<float> Next(Voice& voice);
    float Limit(float sample);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    /// Voices that gave way and are fading out; they no longer count against `kVoices`.
    std::vector<Voice> _leaving;
    long _starts = 0;

    /// The limiter: the true peak of what comes in, the delayed samples, the gains they need, and a running sum that
    /// smooths the gain.
    Loudness::PeakReader _peaks;
    std::deque<float> _delayed = std::deque<float>(kLookahead - 1, 0.f);
    std::deque<std::pair<long, float>> _neededGains;
    std::deque<float> _heldGains = std::deque<float>(kLookahead, 1.f);
    double _gainSum = kLookahead;
    float _heldGain = 1;
    long _sampleCount = 0;
};

} // namespace fh

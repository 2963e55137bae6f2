#pragma once

#include <array>
#include <span>
#include <vector>

namespace fh {

/// How loud one channel of samples is to the ear, measured the broadcast way (ITU-R BS.1770): K-weighted, in LUFS.
/// A steady full-scale 1 kHz sine reads about -3 LUFS.
class Loudness {
public:
    /// The reading of silence.
    static constexpr double kSilence = -200;

    /// One second-order section: b are the feed-forward terms, a the feedback, with a0 = 1.
    struct Section {
        double b0, b1, b2, a1, a2;
    };

    /// The two filters of the K-weighting at a sample rate: a shelf that lifts what lies above about 1.5 kHz by 4 dB,
    /// as the head does, then a high-pass that leaves out the deep bass.
    static std::array<Section, 2> KWeighting(double rate);
    static std::vector<double> KWeighted(std::span<const float> samples, double rate);

    /// The loudest 400 ms anywhere in the samples, silence assumed around them, so a short sound counts over 400 ms.
    static double Momentary(std::span<const float> samples, double rate);
    /// The whole, over 400 ms blocks 100 ms apart, leaving out blocks below -70 LUFS and then those more than 10 LU
    /// below the rest.
    static double Integrated(std::span<const float> samples, double rate);
    /// The highest the signal swings between its samples too, found four times oversampled, in dB of full scale.
    static double TruePeak(std::span<const float> samples);

    /// Reads a stream's true peak as it goes: how high the signal swings around each sample, which it can tell only
    /// once it has seen `kDelay` samples beyond it.
    class PeakReader {
    public:
        static constexpr std::size_t kDelay = 24;

        /// Takes the next sample and tells the highest swing, as an amplitude, from the sample `kDelay` before it to
        /// the one after that.
        float Next(float sample);
        /// The sample that the last reading was of.
        float Centre() const { return _history[_oldest + kDelay - 1]; }

    private:
        static constexpr std::size_t kHistory = 2 * kDelay;
        /// The last `kHistory` samples, twice over, so that they lie in order from wherever the oldest is.
        std::array<float, 2 * kHistory> _history{};
        std::size_t _oldest = 0;
    };
};

} // namespace fh

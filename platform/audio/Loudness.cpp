/*
 * Turns samples into loudness and peak readings. Both loudness readings go through BlockEnergies,
 * which runs the K-weighting filters and yields one mean square per 400 ms block; Momentary takes
 * the largest, Integrated a gated mean. Gating and averaging work on energies, and LUFS appear
 * only at the edges through ToLufs and FromLufs. TruePeak takes a separate path: it feeds the
 * unweighted samples one by one to a PeakReader, which carries its history from call to call.
 */
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace fh {

namespace {

// The K-weighting's two filters, as analogue prototypes: the standard gives them as coefficients at 48 kHz, which
// these reproduce there and carry to any other rate.
constexpr double kShelfHertz = 1681.974450955533;
constexpr double kShelfDecibels = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kHighPassHertz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;
/// The standard's offset, which brings a 1 kHz sine to read its RMS in dB.
constexpr double kOffset = -0.691;
constexpr double kBlockSeconds = 0.4;
constexpr double kMomentaryHopSeconds = 0.01;
constexpr double kIntegratedHopSeconds = 0.1;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
constexpr std::size_t kOversampling = 4;

// Zero energy has no logarithm, so it reads kSilence. A full-scale sine has a mean square of 0.5,
// which gives -0.691 - 3.01 = -3.70; the shelf's small lift at 1 kHz brings it to about -3.
double ToLufs(double meanSquare) {
    return meanSquare > 0 ? kOffset + 10 * std::log10(meanSquare) : Loudness::kSilence;
}

double FromLufs(double lufs) {
    return std::pow(10, (lufs - kOffset) / 10);
}

/// The mean square of every `block` samples of the K-weighted signal, one every `hop`; `pad` zeros lie before and
/// after it.
std::vector<double> BlockEnergies(std::span<const float> samples, double rate, double hopSeconds, bool pad) {
    const std::vector<double> weighted = Loudness::KWeighted(samples, rate);
    const auto block = static_cast<std::size_t>(std::lround(kBlockSeconds * rate));
    const auto hop = static_cast<std::size_t>(std::lround(hopSeconds * rate));
    const std::size_t around = pad ? block : 0;
    // The extra leading zero makes sums[n] the total of the first n squares, padding included, so
    // any block costs one subtraction however long it is.
    std::vector<double> sums(weighted.size() + 2 * around + 1, 0.);
    for (std::size_t index = 0; index < weighted.size(); ++index)
        sums[around + index + 1] = weighted[index] * weighted[index];
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    std::vector<double> energies;
    // Only whole blocks count: input shorter than 400 ms gives none without padding. At 44.1 kHz a
    // block is 17640 samples and a hop of 0.1 s is 4410.
    for (std::size_t start = 0; start + block < sums.size(); start += hop)
        energies.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
    return energies;
}

} // namespace

std::array<Loudness::Section, 2> Loudness::KWeighting(double rate) {
    // The tangent makes up for the bilinear transform's bending of frequencies, so the corner
    // stays in place at each rate. The rate must be above twice the corner, about 3364 Hz, for it
    // to stay positive.
    const double shelfK = std::tan(std::numbers::pi * kShelfHertz / rate);
    const double high = std::pow(10, kShelfDecibels / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double shelfNorm = 1 + shelfK / kShelfQ + shelfK * shelfK;
    // The gain is 1 at zero frequency and `high`, about 1.585, at half the sample rate.
    const Section shelf{.b0 = (high + band * shelfK / kShelfQ + shelfK * shelfK) / shelfNorm,
                        .b1 = 2 * (shelfK * shelfK - high) / shelfNorm,
                        .b2 = (high - band * shelfK / kShelfQ + shelfK * shelfK) / shelfNorm,
                        .a1 = 2 * (shelfK * shelfK - 1) / shelfNorm,
                        .a2 = (1 - shelfK / kShelfQ + shelfK * shelfK) / shelfNorm};

    const double passK = std::tan(std::numbers::pi * kHighPassHertz / rate);
    const double passNorm = 1 + passK / kHighPassQ + passK * passK;
    // The feed-forward terms add up to 0, so a constant offset is removed entirely. They are not
    // divided by passNorm, which leaves a gain of about 1.005 at the top at 48 kHz.
    const Section pass{.b0 = 1,
                       .b1 = -2,
                       .b2 = 1,
                       .a1 = 2 * (passK * passK - 1) / passNorm,
                       .a2 = (1 - passK / kHighPassQ + passK * passK) / passNorm};
    return {shelf, pass};
}

std::vector<double> Loudness::KWeighted(std::span<const float> samples, double rate) {
    std::vector<double> out(samples.begin(), samples.end());
    for (const Section& section : KWeighting(rate)) {
        // Each section starts from rest, as if silence came before, and filters in place what the
        // section before it left.
        double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
        for (double& sample : out) {
            const double result =
                section.b0 * sample + section.b1 * in1 + section.b2 * in2 - section.a1 * out1 - section.a2 * out2;
            // The input must be saved before `sample` is overwritten, since the feed-forward terms
            // need it unfiltered.
            in2 = std::exchange(in1, sample);
            out2 = std::exchange(out1, result);
            sample = result;
        }
    }
    return out;
}

// A steady tone of 100 ms fills a quarter of its best block, so it reads about 6 dB lower than the
// same tone held for 400 ms.
double Loudness::Momentary(std::span<const float> samples, double rate) {
    const std::vector<double> energies = BlockEnergies(samples, rate, kMomentaryHopSeconds, true);
    return ToLufs(energies.empty() ? 0 : std::ranges::max(energies));
}

double Loudness::Integrated(std::span<const float> samples, double rate) {
    std::vector<double> energies = BlockEnergies(samples, rate, kIntegratedHopSeconds, false);
    // Holds the energies by reference, so each call averages what the gates have left so far.
    const auto mean = [&energies] {
        return energies.empty() ? 0
                                : std::reduce(energies.begin(), energies.end()) / static_cast<double>(energies.size());
    };
    // The absolute gate comes first so that silence can't drag down the mean which sets the
    // relative one. With equal numbers of blocks at -20, -50 and -80 LUFS, the last go here, the
    // rest average about -23, the gate falls at -33, and the result is -20.
    std::erase_if(energies, [](double energy) { return energy < FromLufs(kAbsoluteGate); });
    const double relative = FromLufs(ToLufs(mean()) + kRelativeGate);
    std::erase_if(energies, [relative](double energy) { return energy < relative; });
    return ToLufs(mean());
}

double Loudness::TruePeak(std::span<const float> samples) {
    PeakReader reader;
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, reader.Next(sample));
    // Readings lag by kDelay samples, so as many zeros push the last real samples through the
    // centre.
    for (std::size_t tail = 0; tail < PeakReader::kDelay; ++tail)
        peak = std::max(peak, reader.Next(0));
    return peak > 0 ? 20 * std::log10(peak) : kSilence;
}

float Loudness::PeakReader::Next(float sample) {
    using Phases = std::array<std::array<float, kHistory>, kOversampling>;
    // A windowed sinc for each of the in-between phases; the samples themselves are the phase 0.
    static const Phases phases = [] {
        Phases made{};
        // Phase 0 is left out because its offset would reach 0 and divide 0 by 0. For phase 2,
        // taps 23 and 24 lie at -0.5 and 0.5; no offset goes beyond 23.75 either way, inside the
        // window's 24.
        for (std::size_t phase = 1; phase < kOversampling; ++phase) {
            for (std::size_t tap = 0; tap < kHistory; ++tap) {
                const double offset =
                    static_cast<double>(tap) - kDelay + 1 - static_cast<double>(phase) / kOversampling;
                const double sinc = std::sin(std::numbers::pi * offset) / (std::numbers::pi * offset);
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * offset / kDelay);
                made[phase][tap] = static_cast<float>(sinc * window);
            }
        }
        return made;
    }();
    // Written twice, kHistory apart, so the loop below reads 48 samples in a row without wrapping.
    _history[_oldest] = sample;
    _history[_oldest + kHistory] = sample;
    _oldest = (_oldest + 1) % kHistory;
    // Centre depends on `_oldest`, so it is read only after that has moved on.
    float peak = std::abs(Centre());
    for (std::size_t phase = 1; phase < kOversampling; ++phase) {
        float value = 0;
        for (std::size_t tap = 0; tap < kHistory; ++tap)
            value += phases[phase][tap] * _history[_oldest + tap];
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

} // namespace fh

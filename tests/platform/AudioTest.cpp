/*
 * Checks the sound chain from the loudness meter through the recipes and the mixer to a real
 * device. Recipes render samples, a SoundBank hands them out, a Mixer sums the voices, applies
 * kMasterGain and limits the sum, and an AudioSource passes requests on varied, softened or not at
 * all. The mixer tests feed in steady levels, sine tones or rendered sounds, for which the
 * expected output can be worked out. PlayingTest puts an Ear in place of the output and looks at
 * what reaches it. The last test has SDL write to a file and measures the clicks in it.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numbers>
#include <ranges>
#include <thread>

namespace fh {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr float kRate = SoundRecipe::kSampleRate;

// Amplitude to decibels: 1 gives 0, 0.5 gives -6.02 and silence gives minus infinity, which passes
// an upper bound.
float Decibels(float amplitude) {
    return 20 * std::log10(amplitude);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Mixer::Samples Steady(float level, float seconds) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(seconds * kRate), level);
}

Mixer::Samples Tone(float peak, float hertz, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = peak * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(index) / kRate);
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

// Goes on from where the last call on the same mixer stopped, so a test can mix in two stretches
// and compare them.
std::vector<float> Mixed(Mixer& mixer, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    mixer.Mix(out);
    return out;
}

struct Rendered {
    std::string name;
    float vary = 0;
    std::vector<float> samples;
};

/// Every way of making every sound, by file.
std::map<std::string, std::vector<Rendered>> SoundsByFile() {
    std::map<std::string, std::vector<Rendered>> files;
    for (const AssetLocation* location : Assets::WithLabel("sounds")) {
        const SoundRecipe& recipe = Assets::Load<AudioClip>(location->address)->recipe;
        // The key is made when the first variant is stored, so a file in the map has at least one
        // sound.
        for (int variant = 0; variant < recipe.Variants(); ++variant)
            files[location->file].push_back(
                {fmt::format("{} {}", location->address, variant), recipe.vary, recipe.Render(variant)});
    }
    return files;
}

/// The samples as a voice plays them, detuned.
std::vector<float> Detuned(const std::vector<float>& samples, float semitones) {
    Mixer mixer;
    mixer.Start({.samples = std::make_shared<const std::vector<float>>(samples), .semitones = semitones});
    // Tuning up shortens a sound: 12 semitones halve its length and -12 double it. The extra 0.05
    // s lets the delayed tail come out.
    return Mixed(mixer, static_cast<float>(samples.size()) / kRate * std::exp2(-semitones / 12) + 0.05f);
}

class AudioTest : public EngineTest {};

TEST_F(AudioTest, TheLoudnessMeterReadsAsTheBroadcastStandardDoes) {
    // The standard's own coefficients at 48 kHz.
    const auto [shelf, pass] = Loudness::KWeighting(48'000);
    EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-9);
    EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-9);
    EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-9);
    EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-9);
    EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-9);
    EXPECT_NEAR(pass.a1, -1.99004745483398, 1e-9);
    EXPECT_NEAR(pass.a2, 0.99007225036621, 1e-9);

    // A full-scale sine has half the power of a steady 1, which is -3.01 dB; a tenth of the
    // amplitude takes off another 20, hence the -23.01 below.
    const std::vector<float> fullScale = *Tone(1, 997, 5);
    EXPECT_NEAR(Loudness::Integrated(fullScale, kRate), -3.01, 0.05);
    EXPECT_NEAR(Loudness::Momentary(fullScale, kRate), -3.01, 0.05);
    // The weighting: 3.35 dB more at 8 kHz than at 1 kHz, 14 dB less at 20 Hz.
    EXPECT_NEAR(Loudness::Integrated(*Tone(1, 8000, 5), kRate), -3.01 + 3.35, 0.1);
    EXPECT_NEAR(Loudness::Integrated(*Tone(1, 20, 5), kRate), -3.01 - 13.97, 0.2);

    // Silence and what lies 20 dB below the rest count for nothing in the whole.
    std::vector<float> gated = *Tone(0.1f, 997, 10);
    const std::vector<float> quiet = *Tone(0.01f, 997, 10);
    gated.insert(gated.end(), quiet.begin(), quiet.end());
    gated.resize(gated.size() + static_cast<std::size_t>(20 * kRate), 0.f);
    // Forty seconds in all, ten of them loud. Averaged without gates they would read about -29,
    // and with only the silence left out about -26.
    EXPECT_NEAR(Loudness::Integrated(gated, kRate), -23.01, 0.1);
    // A 100 ms burst counts over 400 ms, a quarter of its power.
    std::vector<float> burst = *Tone(0.1f, 997, 0.1f);
    EXPECT_NEAR(Loudness::Momentary(burst, kRate), -23.01 - 6.02, 0.1);

    // Samples at a quarter of the rate, 45 degrees off its peaks, swing 3 dB above them in between.
    std::vector<float> between(static_cast<std::size_t>(kRate));
    for (std::size_t index = 0; index < between.size(); ++index)
        between[index] = static_cast<float>(0.5 * std::sin(std::numbers::pi * (static_cast<double>(index) / 2 + 0.25)));
    // The samples land at 0.71 of the sine's 0.5, about 0.354 or -9.03 dB, while the wave itself
    // reaches 0.5 or -6.02 dB.
    EXPECT_NEAR(Decibels(Peak(between)), -9.03, 0.01);
    EXPECT_NEAR(Loudness::TruePeak(between), -6.02, 0.1);
    EXPECT_EQ(Loudness::Integrated(std::vector<float>(10), kRate), Loudness::kSilence);
}

TEST_F(AudioTest, SoundsOfOneKindSitWithinThreeDecibelsOfEachOtherHoweverTheyAreDetuned) {
    constexpr double kSpreadDecibels = 3;
    for (const auto& [file, sounds] : SoundsByFile()) {
        SCOPED_TRACE(file);
        // Sorted by loudness, so the first and last entries are the extremes. Two readings that
        // match exactly share an entry and lose a name, which leaves the spread as it was.
        std::map<double, std::string> byLoudness;
        for (const Rendered& sound : sounds) {
            // Tries both ends of the range and its middle: detuning moves a sound to frequencies
            // that the meter weights differently, and so changes its loudness.
            for (const float semitones : {-sound.vary, 0.f, sound.vary})
                byLoudness[Loudness::Momentary(Detuned(sound.samples, semitones), kRate)] =
                    fmt::format("{} at {:+}", sound.name, semitones);
        }
        EXPECT_LE(byLoudness.rbegin()->first - byLoudness.begin()->first, kSpreadDecibels)
            << byLoudness.rbegin()->second << " against " << byLoudness.begin()->second;
    }
}

// A tick is a jump between silence and sound; within a sound, noise jumps as it should.
TEST_F(AudioTest, NoSoundTicksWhereItStartsOrStopsInside) {
    // Both limits scale with the sound's own peak: at a peak of 0.8 a jump counts above 0.08 and
    // silence lies under 0.008. kAround is the number of samples looked at on either side of a
    // jump.
    constexpr float kLargestJump = 0.1f;
    constexpr float kSilence = 0.01f;
    constexpr std::size_t kAround = 44;
    for (const auto& [file, sounds] : SoundsByFile()) {
        for (const auto& [address, vary, samples] : sounds) {
            SCOPED_TRACE(address);
            const float peak = Peak(samples);
            const auto silent = [&](std::size_t from, std::size_t to) {
                return Peak(std::span(samples).subspan(from, to - from)) < kSilence * peak;
            };
            for (std::size_t index = 1; index < samples.size(); ++index) {
                if (std::abs(samples[index] - samples[index - 1]) <= kLargestJump * peak)
                    continue;
                // The stretch before stops short of the sample jumped to, and the one after begins
                // with it. The checks against kAround and the size keep both inside the sound,
                // where the unsigned index would otherwise wrap or run past the end.
                EXPECT_FALSE(silent(index >= kAround ? index - kAround : 0, index))
                    << "starts at " << static_cast<float>(index) / kRate;
                EXPECT_FALSE(silent(index, std::min(samples.size(), index + kAround)))
                    << "stops at " << static_cast<float>(index) / kRate;
            }
        }
    }
}

TEST_F(AudioTest, AStolenVoiceFadesOverFiveMillisecondsAndTheLeastImportantGivesWay) {
    constexpr float kStep = 0.002f;
    constexpr double kFadeSeconds = 0.005;
    constexpr int kNone = -1;
    // gone is the index of the voice expected to give way, or kNone if the newcomer is refused.
    struct Case {
        std::vector<int> priorities;
        int newcomer;
        int gone;
    };
    // Ten voices play steady levels of 1, 2 ... 10 steps, so what is left tells which gave way to a silent eleventh.
    const std::vector<Case> cases = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 0},
        {{2, 2, 2, 2, 2, 2, 0, 2, 2, 2}, 1, 6},
        {{0, 2, 2, 2, 2, 2, 2, 2, 2, 1}, 2, 0},
        {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1, kNone},
    };
    // With equal priorities the oldest voice goes, index 0. In the second case index 6 has the
    // lowest priority and takes its 7 steps along, leaving 48 of the 55. In the last the newcomer
    // ranks below them all and Start returns false.
    for (const Case& test : cases) {
        Mixer mixer;
        float level = 0;
        float gone = 0;
        for (std::size_t voice = 0; voice < test.priorities.size(); ++voice) {
            const float own = kStep * static_cast<float>(voice + 1);
            mixer.Start({.samples = Steady(own, 1), .priority = test.priorities[voice]});
            (test.gone == static_cast<int>(voice) ? gone : level) += own * Mixer::kMasterGain;
        }
        const float before = Mixed(mixer, 0.1f).back();
        EXPECT_EQ(mixer.Start({.samples = Steady(0, 1), .priority = test.newcomer}), test.gone != kNone);
        const std::vector<float> out = Mixed(mixer, 0.1f);
        EXPECT_NEAR(out.back(), level, 1e-5f);
        if (test.gone == kNone)
            continue;
        // The fade is a straight line from the level before to the level after.
        const float margin = gone / 100;
        // Leaves out 1% of the drop at both ends, where rounding could count steady samples as
        // fading. What remains of a straight line is 98% of 5 ms, so 4.9 ms.
        const auto fading = std::ranges::count_if(
            out, [&](float sample) { return sample < before - margin && sample > level + margin; });
        EXPECT_NEAR(static_cast<double>(fading) / kRate, kFadeSeconds * 0.98, 0.0002);
    }
}

TEST_F(AudioTest, TheLimiterHoldsPileUpsAtMinusOneDecibelAndLeavesOneSoundAlone) {
    constexpr float kCeilingDecibels = -1;
    std::vector<std::vector<float>> loudest;
    for (auto& [file, sounds] : SoundsByFile()) {
        for (auto& sound : sounds)
            loudest.push_back(std::move(sound.samples));
    }
    std::ranges::sort(loudest, std::ranges::greater{}, [](const auto& samples) { return Peak(samples); });
    loudest.resize(Mixer::kVoices);

    // The ten sounds with the highest peaks, all at once, go past full scale unless held.
    Mixer burst;
    // The plain sum, worked out beside the mixer, shows that the burst would go over 1 and so
    // gives the limiter work.
    std::vector<float> sum(static_cast<std::size_t>(2 * kRate));
    for (const std::vector<float>& samples : loudest) {
        ASSERT_TRUE(burst.Start({.samples = std::make_shared<const std::vector<float>>(samples)}));
        for (std::size_t index = 0; index < std::min(sum.size(), samples.size()); ++index)
            sum[index] += samples[index] * Mixer::kMasterGain;
    }
    ASSERT_GT(Peak(sum), 1);
    EXPECT_LE(Decibels(Peak(Mixed(burst, 2))), kCeilingDecibels);

    // The loudest a single sound may be, ten times over, in step: held at the ceiling, not below it.
    Mixer overload;
    for (int voice = 0; voice < Mixer::kVoices; ++voice)
        overload.Start({.samples = Tone(0.5f, 80, 1)});
    const std::vector<float> held = Mixed(overload, 1);
    EXPECT_LE(Decibels(Peak(held)), kCeilingDecibels);
    // Judged on the second half, when the limiter has settled: between -1.1 and -1 dB.
    EXPECT_GT(Decibels(Peak(std::span(held).subspan(held.size() / 2))), kCeilingDecibels - 0.1f);

    // High tones, faded in and out, whose samples fall between their peaks are held by those peaks.
    Mixer between;
    std::vector<float> high(static_cast<std::size_t>(kRate));
    for (std::size_t index = 0; index < high.size(); ++index) {
        const auto at = static_cast<double>(index);
        // Rises over the first 441 samples and falls over the last 441: 0 at index 0, about half
        // at 220, then 1.
        const double fade = std::min({at / 441, 1., (kRate - at) / 441});
        // Samples reach 0.71 of the wave here, so a limiter going by samples alone could let it
        // rise 3 dB higher.
        high[index] = static_cast<float>(0.2 * fade * std::sin(std::numbers::pi * (at / 2 + 0.25)));
    }
    for (int voice = 0; voice < 3; ++voice)
        between.Start({.samples = std::make_shared<const std::vector<float>>(high)});
    const std::vector<float> level = Mixed(between, 1.1f);
    EXPECT_LE(Loudness::TruePeak(level), kCeilingDecibels + 0.05);
    EXPECT_GT(Loudness::TruePeak(level), kCeilingDecibels - 0.1);

    // Any one sound passes at the master level, untouched but for the lookahead's delay.
    for (const std::vector<float>& samples : loudest) {
        // The ceiling of -1 dB is an amplitude of 0.891. The peak must lie under it for the
        // comparison below to hold, since a limited sound would differ from its samples.
        EXPECT_LT(Peak(samples) * Mixer::kMasterGain, std::pow(10.f, kCeilingDecibels / 20));
        Mixer alone;
        alone.Start({.samples = std::make_shared<const std::vector<float>>(samples)});
        const std::vector<float> out = Mixed(alone, 2);
        const auto delay = static_cast<std::size_t>(Mixer::kDelay);
        for (std::size_t index = 0; index + delay < std::min(out.size(), samples.size()); ++index)
            ASSERT_NEAR(out[index + delay], samples[index] * Mixer::kMasterGain, 1e-6f) << index;
    }
}

struct Ear : AudioOutput {
    void Play(const AudioClip& clip, const Playing& playing) override { heard.emplace_back(clip.address, playing); }
    std::vector<std::pair<std::string, Playing>> heard;
};

class PlayingTest : public AudioTest {
protected:
    PlayingTest() {
        Platform::Replace<AudioOutput>(_ear);
        _source = Spawn("<Object><AudioListener/><AudioSource/></Object>")->GetComponent<AudioSource>();
    }

    /// Asks for the clips in turn, `apart` seconds after each other, and tells what was heard.
    std::vector<std::pair<std::string, AudioOutput::Playing>> Hear(const std::vector<std::string>& clips,
                                                                   double apart) {
        // Starts a fresh list and returns a copy, so an earlier result stays as it was. The result
        // may be shorter than clips, since requests can be dropped.
        _ear->heard.clear();
        for (const std::string& clip : clips) {
            _source->PlayOneShot(Assets::Load<AudioClip>(clip));
            Pass(apart);
        }
        return _ear->heard;
    }

    std::shared_ptr<Ear> _ear = std::make_shared<Ear>();
    Ref<AudioSource> _source;
};

TEST_F(PlayingTest, EachPlayingIsVariedWithinItsRangesTheSameWayForTheSameSeedAndNeverTheSameWayTwice) {
    constexpr int kTimes = 30;
    // Far enough apart that none is softened for following another.
    constexpr double kApart = 3;
    const SoundRecipe& recipe = Assets::Load<AudioClip>("bow_shot")->recipe;
    ASSERT_GT(recipe.vary, 0);
    ASSERT_GT(recipe.varyLevel, 0);
    // More than two, so that avoiding the last variant still leaves a choice; with two they would
    // simply alternate.
    ASSERT_GT(recipe.Variants(), 2);
    const auto hear = [&](std::uint64_t seed) {
        AudioSource::SeedVariation(seed);
        return Hear(std::vector<std::string>(kTimes, "bow_shot"), kApart);
    };
    const auto first = hear(7);
    ASSERT_EQ(first.size(), kTimes);
    std::set<float> pitches;
    std::set<int> variants;
    for (std::size_t index = 0; index < first.size(); ++index) {
        const AudioOutput::Playing& playing = first[index].second;
        EXPECT_THAT(playing.semitones, AllOf(Ge(-recipe.vary), Le(recipe.vary)));
        // varyLevel is in decibels: at 1.5 the volume lies between 0.84 and 1.19. The 0.01 makes
        // room for rounding.
        EXPECT_THAT(Decibels(playing.volume), AllOf(Ge(-recipe.varyLevel - 0.01f), Le(recipe.varyLevel)));
        if (index > 0)
            EXPECT_NE(playing.variant, first[index - 1].second.variant) << index;
        pitches.insert(playing.semitones);
        variants.insert(playing.variant);
    }
    EXPECT_GT(pitches.size(), kTimes / 2);
    EXPECT_EQ(variants.size(), recipe.Variants());
    const auto semitones = [](const auto& heard) {
        std::vector<float> all;
        for (const auto& [clip, playing] : heard)
            all.push_back(playing.semitones);
        return all;
    };
    EXPECT_EQ(semitones(hear(7)), semitones(first));
    EXPECT_NE(semitones(hear(8)), semitones(first));
}

TEST_F(PlayingTest, ARunOfOneSoundThinsOutInsteadOfStacking) {
    // A summon's reveal: six cards 133 ms apart, then a blow in the battle.
    std::vector<std::string> clips(6, "ui_cash");
    clips.emplace_back("sword_swing");
    const auto heard = Hear(clips, 0.133);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().first, "sword_swing");
    const auto cash = std::ranges::count(heard, std::string("ui_cash"), [](const auto& entry) { return entry.first; });
    EXPECT_LT(cash, 6);
    EXPECT_GE(cash, 3);
    // Each copy but the first sounds at least 2 dB softer than an alone one could, the later ones softer still.
    const float most = std::pow(10.f, Assets::Load<AudioClip>("ui_cash")->recipe.varyLevel / 20);
    // Skips the first copy and the closing sword_swing. Dividing by the loudest volume that
    // variation can give keeps a lucky draw from hiding a lack of softening. The bound is -2 dB
    // for the second copy heard and -4 dB from the third on.
    for (std::size_t index = 1; index + 1 < heard.size(); ++index)
        EXPECT_LT(Decibels(heard[index].second.volume / most),
                  -2.f * static_cast<float>(std::min<std::size_t>(index, 2)))
            << index;

    // Once the run has passed, the sound is heard in full again.
    Pass(2);
    const auto later = Hear({"ui_cash"}, 0.1);
    ASSERT_EQ(later.size(), 1);
    EXPECT_GT(Decibels(later.front().second.volume), -Assets::Load<AudioClip>("ui_cash")->recipe.varyLevel - 0.1f);
}

TEST_F(AudioTest, ASoundAskedForAtOnceIsThereWhileTheRestAreStillMade) {
    SoundBank bank;
    const Mixer::Samples click = bank.Get(*Assets::Load<AudioClip>("ui_click"));
    ASSERT_TRUE(click);
    EXPECT_EQ(*click, Assets::Load<AudioClip>("ui_click")->recipe.Render());
    EXPECT_TRUE(bank.Get(*Assets::Load<AudioClip>("boss_fall")));
}

TEST_F(AudioTest, TheDevicePlaysAPlayingVariedLouderAsLoudAsItWasAsked) {
    // SDL's disk driver writes what the device plays to a file, in time as a device would.
    const std::filesystem::path heard = TempFolder() / "heard.raw";
    // Both variables must be set before the platform opens the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    Platform::SetUp({.dataFolder = TempFolder() / "data", .language = "en"});
    AudioOutput& device = Platform::Get<AudioOutput>();
    const Ref<AudioClip> click = Assets::Load<AudioClip>("ui_click");
    constexpr float kLouder = 1.19f;
    // Played straight on the device, past AudioSource, so no variation blurs the comparison.
    device.Play(*click, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    device.Play(*click, {.volume = kLouder});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Closes the device, and with it the file.
    Platform::Replace<AudioOutput>(std::make_shared<AudioOutput>());
    // Cleared again, so tests that run later in this process do not get the disk driver.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    ASSERT_TRUE(std::filesystem::exists(heard)) << "the disk driver wrote nothing";
    std::ifstream file(heard, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(heard) / sizeof(std::int16_t));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    // The two clicks lie either side of the longest silence between them.
    const auto sounding = [](std::int16_t sample) { return sample != 0; };
    const auto first = std::ranges::find_if(samples, sounding);
    // base() of a reverse iterator points one past the element found, so last ends the range just
    // after the final sounding sample. In an all-silent file first is the end and last the
    // beginning, and the assertion stops there.
    const auto last = std::ranges::find_if(samples | std::views::reverse, sounding).base();
    ASSERT_LT(first, last);
    auto gapStart = first, gapEnd = first;
    // Goes from one run of zeros to the next and keeps the longest, since a click may touch zero
    // too: in 5 0 3 0 0 0 7 it keeps the three zeros, so the clicks are 5 0 3 and 7. The sample
    // just before last is not zero, so end stays short of last.
    for (auto at = std::find(first, last, std::int16_t{0}); at < last;) {
        const auto end = std::find_if(at, last, sounding);
        if (end - at > gapEnd - gapStart)
            gapStart = at, gapEnd = end;
        at = std::find(end, last, std::int16_t{0});
    }
    const auto peak = [](auto from, auto to) {
        int most = 0;
        for (auto at = from; at < to; ++at)
            most = std::max(most, std::abs(static_cast<int>(*at)));
        return static_cast<float>(most);
    };
    ASSERT_GT(gapEnd - gapStart, static_cast<long>(0.2 * kRate));
    // A volume of 1.19 is 1.51 dB up; a device that capped it at 1 would give 0.
    EXPECT_NEAR(Decibels(peak(gapEnd, last) / peak(first, gapStart)), Decibels(kLouder), 0.1f);
}

} // namespace
} // namespace fh

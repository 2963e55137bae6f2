#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <numbers>

namespace fh {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr float kRate = SoundRecipe::kSampleRate;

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

std::vector<float> Mixed(Mixer& mixer, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    mixer.Mix(out);
    return out;
}

std::map<std::string, std::vector<std::pair<std::string, std::vector<float>>>> SoundsByFile() {
    std::map<std::string, std::vector<std::pair<std::string, std::vector<float>>>> files;
    for (const AssetLocation* location : Assets::WithLabel("sounds"))
        files[location->file].emplace_back(location->address,
                                           Assets::Load<AudioClip>(location->address)->recipe.Render());
    return files;
}

class AudioTest : public EngineTest {};

TEST_F(AudioTest, SoundsOfOneKindSitWithinThreeDecibelsOfEachOther) {
    constexpr float kSpreadDecibels = 3;
    for (const auto& [file, sounds] : SoundsByFile()) {
        SCOPED_TRACE(file);
        std::map<float, std::string> byLoudness;
        for (const auto& [address, samples] : sounds)
            byLoudness[Decibels(SoundRecipe::Loudness(samples))] = address;
        EXPECT_LE(byLoudness.rbegin()->first - byLoudness.begin()->first, kSpreadDecibels)
            << byLoudness.rbegin()->second << " against " << byLoudness.begin()->second;
    }
}

// A tick is a jump between silence and sound; within a sound, noise jumps as it should.
TEST_F(AudioTest, NoSoundTicksWhereItStartsOrStopsInside) {
    constexpr float kLargestJump = 0.1f;
    constexpr float kSilence = 0.01f;
    constexpr std::size_t kAround = 44;
    for (const auto& [file, sounds] : SoundsByFile()) {
        for (const auto& [address, samples] : sounds) {
            SCOPED_TRACE(address);
            const float peak = Peak(samples);
            const auto silent = [&](std::size_t from, std::size_t to) {
                return Peak(std::span(samples).subspan(from, to - from)) < kSilence * peak;
            };
            for (std::size_t index = 1; index < samples.size(); ++index) {
                if (std::abs(samples[index] - samples[index - 1]) <= kLargestJump * peak)
                    continue;
                EXPECT_FALSE(silent(index >= kAround ? index - kAround : 0, index))
                    << "starts at " << static_cast<float>(index) / kRate;
                EXPECT_FALSE(silent(index, std::min(samples.size(), index + kAround)))
                    << "stops at " << static_cast<float>(index) / kRate;
            }
        }
    }
}

TEST_F(AudioTest, AStolenVoiceFadesAndTheLeastImportantGivesWay) {
    constexpr float kStep = 0.01f;
    constexpr float kFadeSeconds = 0.002f;
    constexpr int kNone = -1;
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
    for (const Case& test : cases) {
        Mixer mixer;
        float level = 0;
        for (std::size_t voice = 0; voice < test.priorities.size(); ++voice) {
            const float own = kStep * static_cast<float>(voice + 1);
            mixer.Start({.samples = Steady(own, 1), .priority = test.priorities[voice]});
            level += test.gone == static_cast<int>(voice) ? 0 : own;
        }
        float previous = Mixed(mixer, 0.1f).back();
        EXPECT_EQ(mixer.Start({.samples = Steady(0, 1), .priority = test.newcomer}), test.gone != kNone);
        const std::vector<float> out = Mixed(mixer, 0.1f);
        EXPECT_NEAR(out.back(), level, 1e-4f);
        float steepest = 0;
        for (const float sample : out)
            steepest = std::max(steepest, std::abs(sample - std::exchange(previous, sample)));
        EXPECT_LT(steepest, kStep * Mixer::kVoices / (kFadeSeconds * kRate));
    }
}

TEST_F(AudioTest, TheLimiterHoldsATenVoiceBurstBelowFullScaleAndLeavesOneSoundAlone) {
    std::vector<std::vector<float>> loudest;
    for (auto& [file, sounds] : SoundsByFile()) {
        for (auto& [address, samples] : sounds)
            loudest.push_back(std::move(samples));
    }
    std::ranges::sort(loudest, std::ranges::greater{}, [](const auto& samples) { return Peak(samples); });
    loudest.resize(Mixer::kVoices);

    Mixer burst;
    for (const std::vector<float>& samples : loudest)
        ASSERT_TRUE(burst.Start({.samples = std::make_shared<const std::vector<float>>(samples)}));
    EXPECT_LT(Peak(Mixed(burst, 2)), 1);

    // The loudest a single sound may be, ten times over, in step.
    Mixer overload;
    for (int voice = 0; voice < Mixer::kVoices; ++voice)
        overload.Start({.samples = Tone(0.5f, 80, 1)});
    const std::vector<float> held = Mixed(overload, 1);
    EXPECT_LT(Peak(held), 1);
    EXPECT_GT(Peak(std::span(held).subspan(held.size() / 2)), 0.8f);

    Mixer alone;
    alone.Start({.samples = std::make_shared<const std::vector<float>>(loudest.front())});
    const std::vector<float> out = Mixed(alone, 2);
    const std::size_t delay = Mixer::kLookahead - 1;
    for (std::size_t index = 0; index + delay < std::min(out.size(), loudest.front().size()); ++index)
        ASSERT_FLOAT_EQ(out[index + delay], loudest.front()[index]) << index;
}

TEST_F(AudioTest, EachPlayingIsDetunedWithinTheRangeTheSameWayForTheSameSeed) {
    struct Ear : AudioOutput {
        void Play(const AudioClip&, float, float semitones) override { heard.push_back(semitones); }
        std::vector<float> heard;
    };
    const auto ear = std::make_shared<Ear>();
    Platform::Replace<AudioOutput>(ear);
    const Ref<AudioClip> clip = Assets::Load<AudioClip>("sword_swing");
    const float vary = clip->recipe.vary;
    ASSERT_GT(vary, 0);
    const Ref<AudioSource> source =
        Spawn("<Object><AudioListener/><AudioSource/></Object>")->GetComponent<AudioSource>();
    const auto hear = [&](std::uint64_t seed) {
        ear->heard.clear();
        AudioSource::SeedVariation(seed);
        for (int time = 0; time < 20; ++time) {
            source->PlayOneShot(clip);
            Pass(clip->recipe.gap + 0.05);
        }
        return ear->heard;
    };
    const std::vector<float> first = hear(7);
    EXPECT_EQ(first.size(), 20);
    EXPECT_THAT(first, Each(AllOf(Ge(-vary), Le(vary))));
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 10);
    EXPECT_EQ(hear(7), first);
    EXPECT_NE(hear(8), first);
}

TEST_F(AudioTest, ASoundAskedForAtOnceIsThereWhileTheRestAreStillMade) {
    SoundBank bank;
    const Mixer::Samples click = bank.Get(*Assets::Load<AudioClip>("ui_click"));
    ASSERT_TRUE(click);
    EXPECT_EQ(*click, Assets::Load<AudioClip>("ui_click")->recipe.Render());
    EXPECT_TRUE(bank.Get(*Assets::Load<AudioClip>("boss_fall")));
}

} // namespace
} // namespace fh

/*
 * Plays a minute of a late battle with the output device swapped for a recorder, then judges the
 * sound from two sides. The list of plays shows whether one sound crowds out the rest or comes
 * twice running in the same form. The same list, mixed afterwards through a real Mixer, shows how
 * loud the minute is as a whole and at its peaks. Both rest on the real clock: Play stamps sounds
 * with it, and the test takes its start from it.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

constexpr double kRate = SoundRecipe::kSampleRate;

/// Takes down every sound the game plays, and when, to mix them afterwards as the device would.
struct Recorder : AudioOutput {
    struct Heard {
        double at;
        const AudioClip* clip;
        Playing playing;
    };

    void Play(const AudioClip& clip, const Playing& playing) override {
        heard.push_back({Time::Now(Clock::Real), &clip, playing});
    }

    /// What the device would have played from `from` on, for `seconds`.
    std::vector<float> Mix(double from, double seconds) const {
        SoundBank bank;
        Mixer mixer;
        std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
        std::size_t done = 0;
        for (const Heard& sound : heard) {
            // A sound stamped before from starts at sample 0; one stamped half a second after it
            // starts at half of kRate. The plays must lie in time order, as Play leaves them, or
            // due - done would wrap round.
            const auto due = static_cast<std::size_t>(std::max(0., sound.at - from) * kRate);
            if (due >= out.size())
                break;
            // Mixes up to the moment the sound is due before starting it, since a voice begins
            // with the next sample mixed.
            mixer.Mix(std::span(out).subspan(done, due - done));
            done = due;
            mixer.Start({.samples = bank.Get(*sound.clip, sound.playing.variant),
                         .volume = sound.playing.volume,
                         .semitones = sound.playing.semitones,
                         .priority = sound.clip->recipe.priority});
        }
        mixer.Mix(std::span(out).subspan(done));
        return out;
    }

    std::vector<Heard> heard;
};

class BattleSoundTest : public BattleTest {};

TEST_F(BattleSoundTest, ALateBattleMinuteLeftAloneIsHeardAtAnEvenLevelWithNoSoundOverTheRestOrTwiceTheSame) {
    constexpr double kMinute = 60;
    const auto recorder = std::make_shared<Recorder>();
    BootIntoBattle(*LoadSave("late"));
    Platform::Replace<AudioOutput>(recorder);
    const double start = Time::Now(Clock::Real);
    Pass(kMinute);

    // A sound is counted by what it is, whichever way of making it played: a volley of arrows is heard as arrows.
    std::map<std::string, int> plays;
    std::map<std::string, AudioOutput::Playing> last;
    for (const Recorder::Heard& sound : recorder->heard) {
        ++plays[sound.clip->address];
        const auto before = last.find(sound.clip->address);
        if (before != last.end())
            EXPECT_FALSE(before->second.variant == sound.playing.variant &&
                         before->second.semitones == sound.playing.semitones)
                << sound.clip->address << " repeated at " << sound.at - start;
        last[sound.clip->address] = sound.playing;
    }
    ASSERT_GT(recorder->heard.size(), 60u);
    const auto commonest = std::ranges::max_element(plays, {}, [](const auto& entry) { return entry.second; });
    // At most a quarter: with 80 plays 20 of one sound pass and 21 do not, as 84 is more than 80.
    EXPECT_LE(commonest->second * 4, static_cast<int>(recorder->heard.size()))
        << commonest->first << " played " << commonest->second << " of " << recorder->heard.size();

    const std::vector<float> minute = recorder->Mix(start, kMinute);
    EXPECT_NEAR(Loudness::Integrated(minute, kRate), -18, 1.5);
    EXPECT_LE(Loudness::TruePeak(minute), -1);
}

} // namespace
} // namespace fh

/*
 * Chooses between a silent output and one that plays through SDL. The audible one starts voices in
 * a `Mixer` with samples from the `SoundBank`, and the device later pulls the mix through a hook
 * on its own thread. `OpenDevice` must have succeeded before a `MixerOutput` is made, since its
 * destructor closes what was opened there.
 */
#include "platform/audio/AudioOutput.h"

#include "engine/core/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace fh {

namespace {

constexpr int kBufferSamples = 1024;

/// Plays on an open device, which pulls the mix through the mixer library's hook.
class MixerOutput : public AudioOutput {
public:
    MixerOutput() {
        // The library's own channels are not needed, as the whole mix arrives through the hook.
        Mix_AllocateChannels(0);
        Mix_HookMusic(&MixerOutput::Fill, this);
    }

    ~MixerOutput() override {
        // Unhooked first, so that the device's thread cannot call `Fill` on an object being
        // destroyed; the rest undoes `OpenDevice` in reverse.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const AudioClip& clip, const Playing& playing) override {
        _mixer.Start({.samples = _bank.Get(clip, playing.variant),
                      .volume = std::max(playing.volume, 0.f),
                      .semitones = playing.semitones,
                      .priority = clip.recipe.priority});
    }

    void StopAll() override { _mixer.StopAll(); }

private:
    /// Runs on the device's thread.
    static void Fill(void* self, Uint8* stream, int bytes) {
        auto& output = *static_cast<MixerOutput*>(self);
        // The length comes in bytes: 2048 of them are 1024 mono samples.
        const std::span samples(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
        output._block.resize(samples.size());
        output._mixer.Mix(output._block);
        // Loud sounds together can pass full scale, and a float beyond the range of `Sint16` has
        // no defined conversion. A sample of 1.5 is held to 1 and becomes 32767.
        std::ranges::transform(output._block, samples.begin(), [](float sample) {
            return static_cast<Sint16>(std::clamp(sample, -1.f, 1.f) * std::numeric_limits<Sint16>::max());
        });
    }

    SoundBank _bank;
    Mixer _mixer;
    std::vector<float> _block;
};

bool OpenDevice() {
    // The programs see to their own signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 allows no change of format, so SDL converts for the hardware and `Fill` can
    // count on mono 16-bit samples.
    if (Mix_OpenAudioDevice(SoundRecipe::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

std::shared_ptr<AudioOutput> AudioOutput::CreateDefault() {
    // The base class does nothing when asked to play, so a headless run never touches the device.
    if (Platform::Options().headless)
        return std::make_shared<AudioOutput>();
    if (OpenDevice())
        return std::make_shared<MixerOutput>();
    Log::Warning("The game is silent: {}", SDL_GetError());
    return std::make_shared<AudioOutput>();
}

} // namespace fh

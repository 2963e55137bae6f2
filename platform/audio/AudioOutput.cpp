#include "platform/audio/AudioOutput.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <thread>

namespace fh {

namespace {

constexpr int kVoices = 10;
constexpr int kBufferSamples = 1024;
constexpr int kAllVoices = -1;

/// The samples played `semitones` higher, in the device's format.
std::vector<Sint16> Detuned(const std::vector<float>& samples, float semitones) {
    const double stride = std::exp2(semitones / 12);
    std::vector<Sint16> result;
    for (double place = 0; place + 1 < static_cast<double>(samples.size()); place += stride) {
        const auto index = static_cast<std::size_t>(place);
        const double sample = std::lerp(samples[index], samples[index + 1], place - static_cast<double>(index));
        result.push_back(static_cast<Sint16>(sample * std::numeric_limits<Sint16>::max()));
    }
    return result;
}

/// A clip at each of the pitches it is played at.
struct Sound {
    struct Take {
        std::vector<Sint16> samples;
        Mix_Chunk chunk{};
    };

    void Render() {
        const std::vector<float> samples = recipe.Render();
        const float vary = std::clamp(recipe.vary, 0.f, 12.f);
        for (const float semitones : std::set{-vary, 0.f, vary}) {
            Take& take = takes.emplace_back(Take{Detuned(samples, semitones)});
            take.chunk = {0, reinterpret_cast<Uint8*>(take.samples.data()),
                          static_cast<Uint32>(take.samples.size() * sizeof(Sint16)), MIX_MAX_VOLUME};
        }
        ready = true;
    }

    SoundRecipe recipe;
    std::deque<Take> takes;
    std::atomic<bool> ready = false;
};

/// Plays on an open device. The sounds are synthesised in the background, within moments of the start.
class MixerOutput : public AudioOutput {
public:
    MixerOutput() {
        Mix_AllocateChannels(kVoices);
        for (const AssetLocation* location : Assets::All()) {
            if (*location->type == typeid(AudioClip))
                _sounds[location->address].recipe = Assets::Load<AudioClip>(location->address)->recipe;
        }
        _renderer = std::jthread([this](std::stop_token stop) {
            for (auto sound = _sounds.begin(); sound != _sounds.end() && !stop.stop_requested(); ++sound)
                sound->second.Render();
        });
    }

    ~MixerOutput() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const AudioClip& clip, float volume) override {
        const auto found = _sounds.find(clip.address);
        if (found == _sounds.end() || !found->second.ready)
            return;
        int voice = Mix_GroupAvailable(kAllVoices);
        if (voice < 0)
            voice = Mix_GroupOldest(kAllVoices);
        if (voice < 0)
            return;
        std::deque<Sound::Take>& takes = found->second.takes;
        Mix_Volume(voice, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
        Mix_PlayChannel(voice, &takes.at(_random.Range(0, static_cast<int>(takes.size()))).chunk, 0);
    }

    void StopAll() override { Mix_HaltChannel(kAllVoices); }

private:
    std::map<std::string, Sound> _sounds;
    Random _random;
    std::jthread _renderer;
};

bool OpenDevice() {
    // The programs see to their own signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(SoundRecipe::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

std::shared_ptr<AudioOutput> AudioOutput::CreateDefault() {
    if (Platform::Options().headless)
        return std::make_shared<AudioOutput>();
    if (OpenDevice())
        return std::make_shared<MixerOutput>();
    Log::Warning("The game is silent: {}", SDL_GetError());
    return std::make_shared<AudioOutput>();
}

} // namespace fh

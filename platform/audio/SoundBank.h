#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundRecipe.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace fh {

class AudioClip;

/// The samples of every sound of the content. They are synthesised in the background from the start, the interface's
/// first; a sound asked for before its turn is made at once, so no sound of the first moments goes unheard.
class SoundBank {
public:
    /// Lists the sounds; call it where assets may be loaded.
    SoundBank();

    /// None for a clip that is not one of the content's sounds; its first way of making it for a variant it lacks.
    Mixer::Samples Get(const AudioClip& clip, int variant = 0);

private:
    struct Sound {
        SoundRecipe recipe;
        std::once_flag rendered;
        /// One for each way of making it.
        std::vector<Mixer::Samples> samples;
    };

    static void Render(Sound& sound);

    std::map<std::string, Sound> _sounds;
    std::jthread _renderer;
};

} // namespace fh

#pragma once

#include "platform/Platform.h"

namespace fh {

class AudioClip;

/// Where sound comes out. It is silent in a headless run and on a machine without a sound device.
class AudioOutput {
public:
    static std::shared_ptr<AudioOutput> CreateDefault();
    virtual ~AudioOutput() = default;

    /// Plays over what is sounding, `semitones` higher or lower; when every voice is taken, the least important sound
    /// gives way. `volume` is from 0 to 1.
    virtual void Play(const AudioClip& /*clip*/, float /*volume*/, float /*semitones*/) {}
    virtual void StopAll() {}
};

} // namespace fh

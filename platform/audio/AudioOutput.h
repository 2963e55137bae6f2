#pragma once

#include "platform/Platform.h"

namespace fh {

class AudioClip;

/// Where sound comes out. It is silent in a headless run and on a machine without a sound device.
class AudioOutput {
public:
    static std::shared_ptr<AudioOutput> CreateDefault();
    virtual ~AudioOutput() = default;

    /// Plays over what is sounding; when every voice is taken, the oldest gives way. `volume` is from 0 to 1.
    virtual void Play(const AudioClip& /*clip*/, float /*volume*/) {}
    virtual void StopAll() {}
};

} // namespace fh

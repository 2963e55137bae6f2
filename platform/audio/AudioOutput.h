#pragma once

#include "platform/Platform.h"

namespace fh {

class AudioClip;

/// Where sound comes out. It is silent in a headless run and on a machine without a sound device.
class AudioOutput {
public:
    static std::shared_ptr<AudioOutput> CreateDefault();
    virtual ~AudioOutput() = default;

    /// How one playing of a clip goes.
    struct Playing {
        /// 1 is the recipe's own level; a playing varied louder goes a little above it.
        float volume = 1;
        float semitones = 0;
        /// Which way of making the clip's sound, from 0.
        int variant = 0;
    };

    /// Plays over what is sounding; when every voice is taken, the least important sound gives way.
    virtual void Play(const AudioClip& /*clip*/, const Playing& /*playing*/) {}
    virtual void StopAll() {}
};

} // namespace fh

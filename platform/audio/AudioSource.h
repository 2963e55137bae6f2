#pragma once

#include "engine/Engine.h"
#include "platform/audio/AudioClip.h"

namespace fh {

/// The scene's ears: sounds are heard only while a listener is enabled and the game is not minimised.
class AudioListener : public Component {
public:
    static bool IsAnyListening();

    void OnEnable() override;
    void OnDisable() override;
};

/// Plays sounds, which overlap. With a clip of its own it plays that whenever its object is shown.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Passes over a clip that started, on any source, less than its recipe's gap ago. Each playing is detuned and
    /// made louder or softer by random amounts within the recipe's `vary` and `varyLevel`, takes another of its ways
    /// of making the sound than the last, and is softer the more often the clip played in the last moments, or not
    /// played at all.
    void PlayOneShot(Ref<AudioClip> clip);

    /// Starts the detuning afresh from a seed of the game's, so that a run plays its sounds the same way each time.
    static void SeedVariation(std::uint64_t seed);

    void OnEnable() override { PlayOneShot(_clip); }

private:
    Ref<AudioClip> _clip;
    float _volume = 1;
};

/// Gives every control of the interface its click.
class ClickSound : public Component {
public:
    static void Describe(Type<ClickSound>& type);

    void Awake() override;

private:
    Ref<AudioSource> _source;
    Ref<AudioClip> _clip;
};

} // namespace fh

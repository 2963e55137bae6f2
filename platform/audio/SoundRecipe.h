#pragma once

#include "engine/core/Type.h"

#include <span>
#include <vector>

namespace fh {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };
constexpr std::string_view EnumNames(Wave) {
    return "Sine Triangle Square Saw Bell Noise";
}

/// One voice of a recipe. Times are in seconds, frequencies in hertz; docs/content.md explains the fields.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    Wave wave = Wave::Sine;
    float at = 0;
    float length = 0.2f;
    float level = 1;
    float attack = 0.004f;
    float decay = 2;
    std::vector<float> pitch{440};
    std::vector<float> cutoff;
    std::vector<float> notes{0};
    float step = 0;
    Vec2 vibrato{0};
    Vec2 tremolo{0};
};

/// Another way of making the same sound, so that a sound heard often does not always come the same.
struct SoundVariant {
    static void Describe(Type<SoundVariant>& type);

    std::vector<SoundLayer> layers;
};

/// How a sound effect is made.
struct SoundRecipe {
    static constexpr int kSampleRate = 44'100;

    static void Describe(Type<SoundRecipe>& type);

    /// Mono samples of one way of making it (0 is `layers`, then each of `variants`), as loud as `volume` says and
    /// ending once they fall silent.
    std::vector<float> Render(int variant = 0) const;
    /// How many ways there are of making it.
    int Variants() const;

    /// As loud as a steady 1 kHz sine of this peak over the sound's loudest 400 ms, K-weighted; sounds of one kind sit
    /// close together, with the volumes as offsets.
    float volume = 0.1f;
    /// Up to how many semitones, and how many decibels, each playing is detuned and made louder or softer.
    float vary = 0;
    float varyLevel = 0;
    float gap = 0.05f;
    Vec2 echo{0};
    /// When every voice is taken, a sound of lower priority gives way to this one.
    int priority = 1;
    std::vector<SoundLayer> layers;
    std::vector<SoundVariant> variants;
};

} // namespace fh

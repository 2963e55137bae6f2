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

/// How a sound effect is made.
struct SoundRecipe {
    static constexpr int kSampleRate = 44'100;

    static void Describe(Type<SoundRecipe>& type);

    /// Mono samples, as loud as `volume` says and ending once they fall silent.
    std::vector<float> Render() const;

    /// How loud samples sound: the RMS of their loudest tenth of a second, with the deep bass the ear barely hears
    /// left out.
    static float Loudness(std::span<const float> samples);

    /// As loud as a steady sine of this peak; sounds of one kind sit close together, with the volumes as offsets.
    float volume = 0.1f;
    float vary = 0;
    float gap = 0.05f;
    Vec2 echo{0};
    /// When every voice is taken, a sound of lower priority gives way to this one.
    int priority = 1;
    std::vector<SoundLayer> layers;
};

} // namespace fh

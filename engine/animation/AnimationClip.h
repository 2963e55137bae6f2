#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace fh {

struct Markup;

/// How far an object is from its rest pose.
struct PoseOffset {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    float alpha = 1;

    static PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float share);
};

/// What a clip does to one object, sampled evenly at load so that playing it is a lookup.
struct AnimationTrack {
    enum Channel : unsigned { Position = 1, Rotation = 2, Scale = 4, Alpha = 8, Active = 16 };

    struct Switch {
        float at = 0;
        bool active = false;
    };

    /// `at` runs from 0 to 1 over the clip.
    PoseOffset Sample(float at) const;
    bool IsActiveAt(float at) const;

    std::string target;
    unsigned channels = 0;
    std::vector<PoseOffset> samples;
    std::vector<Switch> switches;
};

/// A call that a clip makes, at a share of its length, on the components beside its player.
struct AnimationEvent {
    float at = 0;
    std::string method;
    std::string argument;
};

/// A keyframed movement of named objects. docs/content.md describes the format.
class AnimationClip : public Asset {
public:
    /// From its element and those it extends, the most basic first.
    explicit AnimationClip(const std::vector<const Markup*>& lineage);

    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

} // namespace fh

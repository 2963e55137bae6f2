#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fh {

/// Turns its object steadily. Works in the interface too.
class Spin : public Component {
public:
    static void Describe(Type<Spin>& type);

    void Update() override;

private:
    /// Degrees a second about each of its own axes.
    Vec3 _speed{0, 90, 0};
};

/// Swings its object to and fro about the placement it starts with. Works in the interface too.
class Bob : public Component {
public:
    static void Describe(Type<Bob>& type);

    void Start() override;
    void Update() override;

private:
    // The farthest it moves, turns (degrees) and swells (share of its size).
    Vec3 _move{0};
    Vec3 _turn{0};
    float _swell = 0;
    float _period = 2;
    /// A share of the period; a random one when negative.
    float _phase = -1;
    Vec3 _restPosition{0};
    Quat _restRotation = kNoRotation;
    Vec3 _restScale{1};
};

} // namespace fh

#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

/// Carries its object along at a velocity, each fixed step. It comes to rest when disabled.
class Rigidbody : public Component {
public:
    void FixedUpdate() override;
    void OnDisable() override;

    Vec3 velocity{0};
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity{0};
};

/// The same in the plane of x and y.
class Rigidbody2D : public Component {
public:
    void FixedUpdate() override;
    void OnDisable() override;

    Vec2 velocity{0};
    /// Degrees a second about z; a positive one turns the up axis toward -x.
    float angularVelocity = 0;
};

/// Walks its object over the ground under a player's hand.
class CharacterController : public Component {
public:
    /// Moves at `velocity` for this frame, ignoring its height; does nothing while disabled.
    void SimpleMove(Vec3 velocity);
};

} // namespace fh

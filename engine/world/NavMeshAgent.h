#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

namespace fh {

/// Walks its object over the flat ground at y = 0 toward a destination, round other agents and never into them.
///
/// It comes to rest clearly inside its stopping distance. Its transform may be moved by hand: a nudge keeps the
/// destination, while a longer jump counts as a `Warp`. Disabling it clears the destination.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    void SetDestination(Vec3 destination);
    /// Its own position when it has none.
    Vec3 GetDestination() const;
    bool HasPath() const { return _destination && !WasPlaced(); }
    void ResetPath() { _destination.reset(); }
    /// Places it, at rest and without a destination.
    void Warp(Vec3 position);

    /// Along the ground; 0 without a destination. One that touches a wide agent standing there has arrived.
    float RemainingDistance() const;
    Vec3 GetVelocity() const { return _velocity; }

    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float GetStoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float GetRadius() const { return _radius; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    bool WasPlaced() const;
    /// Takes over a position that somebody else gave the transform.
    void NoticeMoves();
    /// The velocity that would bring it to its resting place, without overshooting in `seconds`.
    Vec3 WantedVelocity(float seconds) const;
    void Glide(float seconds);

    float _speed = 3.5f;
    float _stoppingDistance = 0;
    float _radius = 0.3f;
    /// Degrees a second at which it turns the way it walks; 0 leaves the rotation alone.
    float _angularSpeed = 720;
    /// The height at which the object is held.
    float _baseOffset = 0;
    /// Flyers keep clear of each other, but pass over walkers.
    bool _flying = false;

    std::optional<Vec3> _destination;
    /// How near to the destination the body of an agent that stands on it lets this one come.
    float _closestApproach = 0;
    Vec3 _velocity{0};
    /// Where this agent last left its transform.
    Vec3 _position{0};
};

} // namespace fh

/*
 * Holds an agent's own part in walking: the velocity it would like, and the carrying of its
 * transform along the velocity it is given. In every step `Crowd` calls `NoticeMoves` and then
 * `Glide`; when it plans, it sets `_closestApproach`, asks for `WantedVelocity` and stores the
 * steered `_velocity` in between. `_position` is compared with the transform to tell moves made by
 * others from the agent's own.
 */
#include "engine/world/NavMeshAgent.h"

#include "engine/world/Crowd.h"

namespace fh {

namespace {

/// An agent comes to rest inside its stopping distance by this share of it, or by `kLargestMargin`.
constexpr float kMarginShare = 0.25f;
constexpr float kLargestMargin = 0.3f;
constexpr float kCloseEnough = 0.02f;
constexpr float kTouching = 0.1f;
/// A move by hand that is longer than this is a placement.
constexpr float kLongestNudge = 1.5f;
constexpr float kLeastSpeed = 0.01f;
constexpr float kLeastTurningSpeed = 0.3f;

const RegisterType<NavMeshAgent, Component> kNavMeshAgent("NavMeshAgent");

Vec3 AlongGround(Vec3 from, Vec3 to) {
    return {to.x - from.x, 0, to.z - from.z};
}

Quat TurnedToward(Quat from, Quat to, float degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit of
    // 1 keeps rounding from taking `acos` out of its range.
    const float apart = 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f));
    const float most = glm::radians(degrees);
    return apart <= most ? to : glm::slerp(from, to, most / apart);
}

} // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::_speed);
    type.Field("stoppingDistance", &NavMeshAgent::_stoppingDistance);
    type.Field("radius", &NavMeshAgent::_radius);
    type.Field("angularSpeed", &NavMeshAgent::_angularSpeed);
    type.Field("baseOffset", &NavMeshAgent::_baseOffset);
    type.Field("flying", &NavMeshAgent::_flying);
}

void NavMeshAgent::SetDestination(Vec3 destination) {
    // A jump not yet noticed would otherwise be found in the next step, and its `Warp` would wipe
    // out the new destination.
    NoticeMoves();
    _destination = destination;
}

Vec3 NavMeshAgent::GetDestination() const {
    return HasPath() ? *_destination : GetTransform().GetPosition();
}

void NavMeshAgent::Warp(Vec3 position) {
    GetTransform().SetPosition({position.x, _baseOffset, position.z});
    _position = GetTransform().GetPosition();
    _velocity = Vec3(0);
    ResetPath();
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath())
        return 0;
    const float distance = glm::length(AlongGround(GetTransform().GetPosition(), *_destination));
    // When touching, it reports no more than the stopping distance, so that a caller's comparison
    // sees an arrival. With a closest approach of 1.1 and a stopping distance of 0.5, a true 1.15
    // is reported as 0.5.
    return distance < _closestApproach + kTouching ? std::min(distance, _stoppingDistance) : distance;
}

void NavMeshAgent::OnEnable() {
    // A position from before it was disabled could pass for a jump and cost it its first
    // destination.
    _position = GetTransform().GetPosition();
    Crowd::Of(*this).Add(*this);
}

void NavMeshAgent::OnDisable() {
    Crowd::Of(*this).Remove(*this);
    _velocity = Vec3(0);
    ResetPath();
}

bool NavMeshAgent::WasPlaced() const {
    const Vec3 moved = AlongGround(_position, GetTransform().GetPosition());
    return glm::dot(moved, moved) > kLongestNudge * kLongestNudge;
}

void NavMeshAgent::NoticeMoves() {
    if (WasPlaced())
        Warp(GetTransform().GetPosition());
    // After a nudge this takes over the height too, which `Glide` then sets back to the base
    // offset.
    _position = GetTransform().GetPosition();
}

Vec3 NavMeshAgent::WantedVelocity(float seconds) const {
    if (!_destination || _speed <= 0)
        return Vec3(0);
    const Vec3 way = AlongGround(_position, *_destination);
    // A stopping distance of 1 gives rest at 0.75; one of 4 gives 3.7, as the margin is capped.
    const float restingDistance = _stoppingDistance - std::min(_stoppingDistance * kMarginShare, kLargestMargin);
    const float left = glm::length(way) - std::max(restingDistance, _closestApproach);
    // With 0.1 left and 1/15 s to go, the speed is held to 1.5.
    return left > kCloseEnough ? Normalized(way) * std::min(_speed, left / seconds) : Vec3(0);
}

void NavMeshAgent::Glide(float seconds) {
    const float speed = glm::length(_velocity);
    if (speed < kLeastSpeed || _speed <= 0)
        _velocity = Vec3(0);
    // One at rest and at its height leaves the transform untouched.
    if (_velocity == Vec3(0) && _position.y == _baseOffset)
        return;

    Transform& transform = GetTransform();
    _position += _velocity * seconds;
    _position.y = _baseOffset;
    transform.SetPosition(_position);
    // One that has arrived, or is only being pushed slowly, keeps its rotation.
    const bool travels = _destination && glm::length(AlongGround(_position, *_destination)) > _stoppingDistance;
    if (travels && speed > kLeastTurningSpeed && _angularSpeed > 0) {
        // Half toward the destination, so that a dodge is a side-step and not an about-turn.
        const Vec3 heading = _velocity / speed + Normalized(AlongGround(_position, *_destination)) * 1.1f;
        // As 1.1 outweighs 1, the heading does not vanish even when the agent moves straight away
        // from its destination.
        transform.SetRotation(TurnedToward(transform.GetRotation(), LookRotation(heading), _angularSpeed * seconds));
    }
}

} // namespace fh

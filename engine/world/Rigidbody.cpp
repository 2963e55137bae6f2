/*
 * Moves objects by plain velocity, with no forces or collisions here: both bodies go through
 * `Integrate` at the fixed step, while a character uses the frame's own time.
 */
#include "engine/world/Rigidbody.h"

#include "engine/core/Time.h"

namespace fh {

namespace {

const RegisterType<Rigidbody, Component> kRigidbody("Rigidbody");
const RegisterType<Rigidbody2D, Component> kRigidbody2D("Rigidbody2D");
const RegisterType<CharacterController, Component> kCharacterController("CharacterController");

void Integrate(Transform& transform, Vec3 velocity, Vec3 angularVelocity) {
    if (velocity != Vec3(0))
        transform.SetPosition(transform.GetPosition() + velocity * Time::kFixedDelta);
    if (angularVelocity == Vec3(0))
        return;
    // The vector's length is the speed and its direction the axis: (0, 90, 0) over a step of 0.02
    // s would be 1.8 degrees about y.
    const float angle = glm::radians(glm::length(angularVelocity)) * Time::kFixedDelta;
    // The new turn multiplies from the left, so its axis is the world's, not the object's.
    transform.SetRotation(glm::normalize(glm::angleAxis(angle, Normalized(angularVelocity)) * transform.GetRotation()));
}

} // namespace

void Rigidbody::FixedUpdate() {
    Integrate(GetTransform(), velocity, angularVelocity);
}

void Rigidbody::OnDisable() {
    velocity = Vec3(0);
    angularVelocity = Vec3(0);
}

void Rigidbody2D::FixedUpdate() {
    Integrate(GetTransform(), Vec3(velocity, 0), kForward * angularVelocity);
}

void Rigidbody2D::OnDisable() {
    velocity = Vec2(0);
    angularVelocity = 0;
}

void CharacterController::SimpleMove(Vec3 velocity) {
    if (IsActiveAndEnabled())
        GetTransform().SetPosition(GetTransform().GetPosition() + Vec3(velocity.x, 0, velocity.z) * Time::Delta());
}

} // namespace fh

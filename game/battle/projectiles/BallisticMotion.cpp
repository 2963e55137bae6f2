/*
 * Moves a shot by fixed steps, with its speed held only as the distance between its last two
 * positions. Initialize puts it at rest, AddImpulse sets it going, and FixedUpdate flies it until
 * its life ends or it sinks into the ground.
 */
#include "game/battle/projectiles/BallisticMotion.h"

#include "game/battle/projectiles/AutoReturnPool.h"

namespace fh {
namespace {

const RegisterType<BallisticMotion, ZORBehaviour> kBallisticMotion("BallisticMotion");

constexpr float kBuriedHeight = -0.5f;

} // namespace

void BallisticMotion::Describe(Type<BallisticMotion>& type) {
    type.Field("lifeTime", &BallisticMotion::lifeTime);
    type.Field("IsFixedY", &BallisticMotion::IsFixedY);
    type.Field("isFixRotateZ", &BallisticMotion::isFixRotateZ);
}

// Leaves a waiting impulse and the callback alone; ResetMotion is what clears those.
void BallisticMotion::Initialize(Vec3 pos, float downwardPull, Vec3 targetPos) {
    GetTransform().SetPosition(pos);
    lastPos = pos;
    gravity = downwardPull;
    lifeCounter = 0;
    SetActive(true);
    // Heading about the vertical axis: 0 toward +z, 90 toward +x.
    rotateY = glm::degrees(std::atan2(targetPos.x - pos.x, targetPos.z - pos.z));
    GetTransform().SetRotation(FromEuler({0, rotateY, 0}));
}

void BallisticMotion::ResetMotion() {
    callbackExplode = nullptr;
    impulse = Vec3(0);
}

void BallisticMotion::ReturnPoolItem() {
    ReturnIfHandedOut(GetObject());
}

void BallisticMotion::FixedUpdate() {
    constexpr float kStep = Time::kFixedDelta;
    lifeCounter += kStep;
    // A shot that runs out of time goes back without telling the callback.
    if (lifeCounter >= lifeTime)
        return ReturnPoolItem();

    // The velocity is carried from step to step by `lastPos`.
    const Vec3 position = GetTransform().GetPosition();
    Vec3 step = position - lastPos + kStep * impulse - kStep * kStep * gravity * kUp;
    if (IsFixedY)
        step.y = 0;
    if (!isFixRotateZ)
        PitchAlong(step);
    lastPos = position;
    // An impulse is spent in one step, but its speed stays on in the distance to `lastPos`.
    impulse = Vec3(0);
    GetTransform().SetPosition(position + step);

    if (position.y + step.y > kBuriedHeight)
        return;
    // Emptied before the call, so that it is told once and may set a new callback meanwhile.
    if (const auto callback = std::exchange(callbackExplode, nullptr))
        callback(position + step);
    ReturnPoolItem();
}

void BallisticMotion::PitchAlong(Vec3 step) {
    const float climb = glm::degrees(std::atan2(step.y, std::hypot(step.x, step.z)));
    GetTransform().SetRotation(FromEuler({-climb, rotateY, 0}));
}

} // namespace fh

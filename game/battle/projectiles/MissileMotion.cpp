/*
 * Steers a missile through its states. It climbs to a scattered point, then looks for a target:
 * with one it attacks, without one it idles and looks again at intervals. The base class decides
 * where to go and when it has hit, and the derived classes turn that into the velocity of their
 * body. Init must be called for each flight, since FixedUpdate does nothing until `ready` is set.
 */
#include "game/battle/projectiles/MissileMotion.h"

#include "engine/world/Rigidbody.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/battle/projectiles/ProjectileAbility.h"

#include <numbers>

namespace fh {
namespace {

const RegisterType<MissileMotionBase, ZORBehaviour> kMissileMotionBase("MissileMotionBase");
const RegisterType<MissileMotion, MissileMotionBase> kMissileMotion("MissileMotion");
const RegisterType<MissileMotion3D, MissileMotionBase> kMissileMotion3D("MissileMotion3D");

constexpr Vec2 kClimb{0, 4.5f};
constexpr float kClimbScatter = 1.3f;
constexpr float kClimbReached = 0.9f;
constexpr Vec2 kIdleDrop{0, 1.6f};
constexpr float kIdlePace = 0.5f;
constexpr Vec2 kAimHeight{0, 0.6f};
constexpr float kHitDistance = 0.4f;

Vec2 RandomInUnitCircle() {
    const float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc. Without it half of them would fall
    // within half the radius, which is only a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Shared().Value());
}

} // namespace

void MissileMotionBase::Describe(Type<MissileMotionBase>& type) {
    type.Field("_speed", &MissileMotionBase::_speed);
    type.Field("_rotateSpeed", &MissileMotionBase::_rotateSpeed);
    type.Field("_lookupTarDuration", &MissileMotionBase::_lookupTarDuration);
    type.Field("_driftSpeed", &MissileMotionBase::_driftSpeed);
}

void MissileMotionBase::Init(float speed, std::string_view enemyTar, Vec3 initPos) {
    _enemyTag = enemyTar;
    _speed = speed;
    GetTransform().SetPosition(initPos);
    _state = MissileState::Missile_Starting;
    // From a start at height 0 the climb aims at 4.5, give or take up to 1.3, and the idle point
    // lies 1.6 below that. A target left from an earlier flight does no harm, as LookForTarget
    // replaces it before Attack reads it.
    finalStartingPos = Vec2(initPos) + kClimb + kClimbScatter * RandomInUnitCircle();
    idleTarget = finalStartingPos - kIdleDrop;
    ready = true;
}

void MissileMotionBase::ZORStart() {
    _Projecttile = GetComponent<ProjectileAbility>();
}

Ref<CharacterBase> MissileMotionBase::FindTarget() const {
    std::vector<CharacterBase*> candidates = Sides::Members(_enemyTag);
    std::erase_if(candidates, [](const CharacterBase* candidate) { return !candidate->IsTargetable(); });
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

void MissileMotionBase::ReturnPoolItem() {
    if (ReturnIfHandedOut(GetObject()))
        ready = false;
}

void MissileMotionBase::FixedUpdate() {
    if (!ready)
        return;

    if (_state == MissileState::Missile_Starting) {
        UpdateMovevalue(finalStartingPos, 1);
        // The missile flies in curves and might never meet the point exactly, so coming near is
        // enough.
        if (DistanceTo(finalStartingPos) <= kClimbReached)
            LookForTarget();
    } else if (_state == MissileState::Missile_Idling) {
        Idle();
    } else if (_state == MissileState::Missile_Attacking) {
        Attack();
    }
}

float MissileMotionBase::DistanceTo(Vec2 point) const {
    return glm::distance(Vec2(GetTransform().GetPosition()), point);
}

void MissileMotionBase::LookForTarget() {
    target = FindTarget();
    _state = target ? MissileState::Missile_Attacking : MissileState::Missile_Idling;
}

void MissileMotionBase::Idle() {
    _lookupTarTimer += Time::Delta();
    if (_lookupTarTimer >= _lookupTarDuration) {
        // Even when this finds a target, the current step still steers to the idle point; the dive
        // begins with the next one.
        LookForTarget();
        _lookupTarTimer = 0;
    }
    UpdateMovevalue(idleTarget, kIdlePace);
}

void MissileMotionBase::Attack() {
    // The target may have gone since it was picked; idling then looks for another.
    if (!target || !target->IsActiveInHierarchy()) {
        _state = MissileState::Missile_Idling;
        return;
    }

    const Vec3 feet = target->GetTransform().GetPosition();
    const Vec3 position = GetTransform().GetPosition();
    // Only z changes here. Steering and the hit test below use x and y alone.
    GetTransform().SetPosition(MoveTowards(position, {position.x, position.y, feet.z}, _driftSpeed * Time::Delta()));
    const Vec2 aim = Vec2(feet) + kAimHeight;
    UpdateMovevalue(aim, 1);
    if (DistanceTo(aim) > kHitDistance)
        return;

    // No branch of FixedUpdate handles this state, so the missile cannot hit twice. That matters
    // because Explose may already have given the object back, and ReturnPoolItem then leaves
    // `ready` set.
    _state = MissileState::Missile_Explose;
    if (_Projecttile) {
        _Projecttile->DealDamage(target);
        _Projecttile->Explose();
    }
    ReturnPoolItem();
}

void MissileMotion::ZORStart() {
    MissileMotionBase::ZORStart();
    rb = GetComponent<Rigidbody2D>();
}

void MissileMotion::UpdateMovevalue(Vec2 tarPos, float scaleVale) {
    const Vec3 up = GetTransform().Up();
    const Vec3 way = Normalized(Vec3(tarPos - Vec2(GetTransform().GetPosition()), 0));
    // The bracket with its minus is the sine of the angle from `up` to `way`. Facing up with the
    // point to the right it is -1, a full turn clockwise; dead ahead or straight behind it is 0.
    // Pace scales turn and speed alike, so the curve keeps its radius.
    rb->angularVelocity = _rotateSpeed * -(way.x * up.y - way.y * up.x) * scaleVale;
    rb->velocity = Vec2(up) * _speed * scaleVale;
}

void MissileMotion3D::ZORStart() {
    MissileMotionBase::ZORStart();
    rb = GetComponent<Rigidbody>();
}

// The point is ignored: the body flies along its up axis, and only the pace follows the state.
void MissileMotion3D::UpdateMovevalue(Vec2, float scaleVale) {
    rb->velocity = GetTransform().Up() * _speed * scaleVale;
}

} // namespace fh

/*
 * Runs the objects that a skill leaves in the arena. `Init` supplies the enemy tag, the ability
 * and the owner; from then on `Update` scales the frame time and hands it to the virtual
 * `DoUpdate`, where each kind moves, strikes or counts down. Damage goes through the ability's
 * `Strike`, and the base class gives the object back to its pool when its time is up.
 */
#include "game/battle/skills/SkillComponents.h"

#include "game/battle/GlobalConfig.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/battle/projectiles/ProjectileAbility.h"

namespace fh {
namespace {

const RegisterType<SkillComponentBase, Component> kBase("SkillComponentBase");
const RegisterType<MeteoriteComponent, SkillComponentBase> kMeteorite("MeteoriteComponent");
const RegisterType<SkillDealDamageOverTime, SkillComponentBase> kOverTime("SkillDealDamageOverTime");
const RegisterType<SkillDealDamageTriggerComponent, SkillComponentBase> kTrigger("SkillDealDamageTriggerComponent");
const RegisterType<SkillHitForceComponent, SkillComponentBase> kHitForce("SkillHitForceComponent");

} // namespace

void SkillComponentBase::Describe(Type<SkillComponentBase>& type) {
    type.Field("AutoReturnByActiveTime", &SkillComponentBase::AutoReturnByActiveTime);
}

void SkillComponentBase::Init(std::string_view enemyTag, Ref<AbilityBase> a, Ref<IGameEntity> owner) {
    _enemyTag = enemyTag;
    _ability = a;
    _owner = owner;
}

void SkillComponentBase::Update() {
    // At a battle speed of 2, a frame of 0.02 s counts as 0.04 s, so falls, hit intervals and
    // lifetimes all speed up together.
    DoUpdate(Time::Delta() * GlobalConfig::BattleSpeed.Value());
}

void SkillComponentBase::DoUpdate(float deltaTime) {
    CountActiveTime(deltaTime, GetObject());
}

void SkillComponentBase::CountActiveTime(float deltaTime, GameObject& pooled) {
    if (!AutoReturnByActiveTime)
        return;
    _lifeTime += deltaTime;
    // One whose ability was destroyed has nothing left to do.
    if ((!_ability || _lifeTime >= _ability->Data()._activeTime) && ReturnIfHandedOut(pooled))
        _lifeTime = 0;
}

void SkillComponentBase::DealDamage(Ref<IGameEntity> target) {
    if (_ability)
        _ability->Strike(target, _owner, true);
}

void MeteoriteComponent::Describe(Type<MeteoriteComponent>& type) {
    type.Field("_projectTile", &MeteoriteComponent::_projectTile);
    type.Field("_spd", &MeteoriteComponent::_spd);
}

void MeteoriteComponent::Init(std::string_view enemyTag, Ref<AbilityBase> a, Ref<IGameEntity> owner) {
    SkillComponentBase::Init(enemyTag, a, owner);
    _projectTile->Init(a, owner, enemyTag);
}

// Does not call the base version, so the active time is not counted here and
// `AutoReturnByActiveTime` has no effect on a meteorite.
void MeteoriteComponent::DoUpdate(float deltaTime) {
    GetTransform().SetPosition(GetTransform().GetPosition() - kUp * (_spd * deltaTime));
}

void SkillDealDamageOverTime::Describe(Type<SkillDealDamageOverTime>& type) {
    type.Field("_dealDamageDuratio", &SkillDealDamageOverTime::_dealDamageDuratio);
    type.Field("_collider", &SkillDealDamageOverTime::_collider);
}

void SkillDealDamageOverTime::Init(std::string_view enemyTag, Ref<AbilityBase> a, Ref<IGameEntity> owner) {
    SkillComponentBase::Init(enemyTag, a, owner);
    _lifeTime = 0;
}

void SkillDealDamageOverTime::DoUpdate(float deltaTime) {
    _timer += deltaTime;
    if (_timer >= _dealDamageDuratio) {
        _timer = 0;
        // Comes before the base call, which may return the object to its pool, so a hit due in the
        // last frame still lands.
        HurtThoseInside();
    }
    SkillComponentBase::DoUpdate(deltaTime);
}

// Gathers the targets first and strikes afterwards, because a strike may kill and so change the
// list being walked. What counts is a candidate's position, not its outline: one whose edge alone
// reaches into the box is spared. The ability is checked again before each strike, in case an
// earlier one led to its end.
void SkillDealDamageOverTime::HurtThoseInside() {
    if (!_ability)
        return;

    const Bounds zone = _collider->GetBounds();
    Targets inside;
    for (CharacterBase* candidate : Sides::Members(_enemyTag)) {
        if (zone.Contains(candidate->GetTransform().GetPosition()))
            inside.push_back(Ref(candidate));
    }
    for (const Ref<IGameEntity>& target : inside) {
        if (_ability)
            _ability->Strike(target, _owner, false);
    }
}

void SkillDealDamageTriggerComponent::Describe(Type<SkillDealDamageTriggerComponent>& type) {
    type.Field("_Root", &SkillDealDamageTriggerComponent::_Root);
}

void SkillDealDamageTriggerComponent::DoUpdate(float deltaTime) {
    // When the trigger sits on a child, the pooled object is the root, and returning the child
    // alone would leave the rest in the arena.
    CountActiveTime(deltaTime, _Root ? _Root->GetObject() : GetObject());
}

void SkillDealDamageTriggerComponent::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetTag() == _enemyTag)
        DealDamage(other.GetComponent<IGameEntity>());
}

} // namespace fh

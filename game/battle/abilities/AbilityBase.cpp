/*
 * Carries an attack from cooldown to effect. Update counts the time since the last use and raises
 * the flag behind ACTIVE; TryActive then looks for targets and either executes at once or triggers
 * an animation, whose event comes back through OnAttackEventFromAnim to execute. Execution here
 * plays the sound, applies the effects and calls back, while damage is left to subclasses and what
 * they launch, through GetDamage or Strike. Init has to come first, because it supplies the data,
 * owner and maker that the rest reads.
 */
#include "game/battle/abilities/AbilityBase.h"

#include "engine/animation/Animator.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/movement/Facing.h"
#include "game/progression/UpgradeConfig.h"
#include "game/services/AudioMng.h"

namespace fh {
namespace {

const RegisterType<AbilityBase, ZORBehaviour> kAbilityBase("AbilityBase");

/// The roll runs from 0 to 98, and a rate at least as high is critical.
constexpr int kCriticalRolls = 99;

/// Calls back with each member of `side` that can be targeted and is closer than `range`, and its distance.
template <class Visit>
void ForEachInRange(std::string_view side, Vec3 origin, float range, Visit visit) {
    for (CharacterBase* candidate : Sides::Members(side)) {
        if (!candidate->IsTargetable())
            continue;
        const float distance = glm::distance(origin, candidate->SelfPosition());
        if (distance < range)
            visit(Ref(candidate), distance);
    }
}

} // namespace

void AbilityBase::Describe(Type<AbilityBase>& type) {
    type.Inject("_audioMng", &AbilityBase::_audioMng);
    type.Method("OnAttackEventFromAnim", &AbilityBase::OnAttackEventFromAnim);
}

void AbilityBase::Init(std::string id, std::shared_ptr<SkillData> data, Ref<AttributeSystem> owerData,
                       Ref<IGameEntity> maker, Executed cb) {
    _id = std::move(id);
    _data = std::move(data);
    _owerData = owerData;
    _maker = maker;
    _owner = owerData->GetComponent<CharacterBase>();
    _coolDownDecrease = 0;
    // A full timer lets the first Update find the cooldown over, even when an earlier use had
    // cleared the flag.
    _cooldownTimer = Data()._coolDown;
    ready = true;
    ExecutedCallback = std::move(cb);
}

const SkillData& AbilityBase::Data() const {
    if (!_data)
        ThrowNullReference(__PRETTY_FUNCTION__);
    return *_data;
}

// The bonus is a fraction of the base cooldown: 10 seconds with a bonus of 0.2 leaves 8.
float AbilityBase::EffectiveCooldown() const {
    return Data()._coolDown - Data()._coolDown * _coolDownDecrease;
}

void AbilityBase::Update() {
    if (!ready)
        return;
    // Follows the battle's speed, not just the clock: a pause adds nothing, and at 1.45 a cooldown
    // of 10 seconds ends after about 6.9.
    _cooldownTimer += Time::Delta() * GlobalConfig::BattleSpeed.Value();
    if (_cooldownTimer >= EffectiveCooldown())
        _active = true;
}

// Works on what is left, not on the whole: with 4 of 10 seconds passed, 50 percent moves the timer
// to 7. The flag itself changes in the next Update.
void AbilityBase::ReduceSkillCoolDown(float percen) {
    _cooldownTimer += percen / 100 * (EffectiveCooldown() - _cooldownTimer);
}

void AbilityBase::OnAttributeUpgraded(const SkillUpgradeableAttribute& data) {
    if (!ready)
        return;
    // Upgrades give a percentage, but GetDamage multiplies by a fraction, so 25 is stored as 0.25.
    // The data is held by shared pointer, so other holders of the same object see the change too.
    _data->_bonusDamage = data._bonusDamage / 100;
    _data->_activeTime = data._activeTime;
}

// Does not look at the cooldown, so the caller must check ACTIVE first. With an animation code the
// targets found here only decide whether to start; the event searches again.
void AbilityBase::TryActive() {
    if (!_owner)
        return;
    Vec3 center;
    Targets targets = FindTarget(center);
    if (targets.empty())
        return;

    if (Data()._atkAnimCode.empty())
        ExecuteAbility(std::move(targets), _maker);
    else if (_owner->Anim())
        _owner->Anim()->SetTrigger(Data()._atkAnimCode);
    _active = false;
    _cooldownTimer = 0;
}

// Fighters may have moved or died since the animation began, hence the fresh search. If nobody is
// left the ability still executes with an empty list, so the sound and the callback are not lost.
void AbilityBase::OnAttackEventFromAnim(const std::string& eventID) {
    if (!ready || eventID != Data()._atkAnimCode)
        return;
    Vec3 center;
    Targets targets = FindTarget(center);
    if (!targets.empty())
        FaceToward(GetTransform(), center);
    ExecuteAbility(std::move(targets), _maker);
}

Task<> AbilityBase::ExecuteAbility(Targets targets, Ref<IGameEntity> maker) {
    if (Data()._activeAudio && _audioMng)
        _audioMng->PlaySound(Data()._activeAudio);
    // The callback waits for the effects, so an override of ApplyEffect that suspends also delays
    // it.
    co_await ApplyEffect(std::move(targets), maker);
    if (ExecutedCallback)
        ExecutedCallback(_id);
}

Task<> AbilityBase::ApplyEffect(Targets targets, Ref<IGameEntity> maker) {
    for (const Ref<IGameEntity>& target : targets) {
        if (target)
            target->TakeEffect(maker, Data()._config._effects);
    }
    return {};
}

// Attack 100 with critical damage 50 and a bonus of 0.2 gives 120 normally and 180 on a critical
// hit, because the bonus applies after the critical share. A maker that is gone or may not deal
// damage yields a default Hit.
Hit AbilityBase::GetDamage() const {
    if (!_maker || !_maker->IsCanDealDamage())
        return {};

    BigDouble attack = _owerData->ATK().Value();
    const auto roll = static_cast<float>(Random::Shared().Range(0, kCriticalRolls));
    const bool isCritical = _owerData->CRITRATE().Value() >= roll;
    if (isCritical)
        attack += attack * _owerData->CRITDAMA().Value() / 100;
    return {attack + attack * Data()._bonusDamage, isCritical};
}

void AbilityBase::Strike(Ref<IGameEntity> target, Ref<IGameEntity> maker, bool withEffects) const {
    if (!target || !target->IsTargetable())
        return;
    const Hit hit = GetDamage();
    target->TakeDamage(maker, hit.damage, hit.isCritical);
    // Taking damage can remove the target, so it is checked again before the effects.
    if (withEffects && target)
        target->TakeEffect(maker, Data()._config._effects);
}

// Each override replaces one default: the maker's attack point, the owner's attack range, the
// configured target type. A type other than Single or AEO finds nobody, and an empty result sets
// the center to zero.
Targets AbilityBase::FindTarget(Vec3& centerPos, std::optional<Vec3> overideAtkPos,
                                std::optional<float> overideAtkRange, std::optional<TargetType> overideType) const {
    const Vec3 origin = overideAtkPos ? *overideAtkPos : _maker->AttackPoint();
    const float range = overideAtkRange.value_or(OwnerRange());
    const TargetType type = overideType.value_or(Data()._config._tarType);

    Targets targets;
    if (type == TargetType::Single)
        targets = FindNearest(origin, range);
    else if (type == TargetType::AEO)
        ForEachInRange(EnemySide(), origin, range, [&](Ref<CharacterBase> found, float) { targets.push_back(found); });
    centerPos = CenterOf(targets);
    return targets;
}

Targets AbilityBase::FindAround(Vec3 origin, float range) const {
    Vec3 center;
    // FindTarget is virtual, so a subclass that overrides it also changes what this returns.
    return FindTarget(center, origin, range, TargetType::AEO);
}

Targets AbilityBase::FindNearest(Vec3 origin, float range) const {
    Ref<CharacterBase> nearest;
    float best = range;
    ForEachInRange(EnemySide(), origin, range, [&](Ref<CharacterBase> found, float distance) {
        // The bound shrinks with each find, and on equal distances the later member wins.
        if (distance <= best) {
            nearest = found;
            best = distance;
        }
    });
    return nearest ? Targets{nearest} : Targets{};
}

Targets AbilityBase::FindTOneTarget(float atkRange) const {
    return FindNearest(GetTransform().GetPosition(), atkRange);
}

Targets AbilityBase::FindTOneRandomTarget(float atkRange) const {
    // Only those closer than all before them take part in the draw.
    Targets pool;
    // The order of the side's members matters: distances 5, 3, 4, 2 put 5, 3 and 2 in the draw,
    // while 4 is passed over because 3 came before it.
    float best = atkRange;
    ForEachInRange(EnemySide(), GetTransform().GetPosition(), atkRange, [&](Ref<CharacterBase> found, float distance) {
        if (distance <= best) {
            pool.push_back(found);
            best = distance;
        }
    });
    if (pool.empty())
        return {};
    return {pool[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(pool.size())))]};
}

Vec3 AbilityBase::CenterOf(const Targets& targets) {
    Vec3 sum(0);
    for (const Ref<IGameEntity>& target : targets)
        sum += target->SelfPosition();
    // An empty list returns the zero sum, which avoids dividing by zero.
    return targets.empty() ? sum : sum / static_cast<float>(targets.size());
}

std::string_view AbilityBase::EnemySide() const {
    return Sides::Opposite(_maker->GetObjectTag());
}

float AbilityBase::OwnerRange() const {
    return _owerData->ATKRANGE().Value();
}

} // namespace fh

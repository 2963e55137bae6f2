/*
 * Keeps a combatant's stats in observable cells and runs timed effects on them. An effect enters
 * through ApplyAttribute, which applies it at once; Update then ages it, ticks it and at last
 * undoes it in Expire. A change of a cell can call subscribers that come back into this class, so
 * the loops that apply values go by index, copy the effect first and hold a Walk. Update does
 * nothing until ActiveRuntime(true) has been called.
 */
#include "game/battle/combatants/AttributeSystem.h"

namespace fh {
namespace {

const RegisterType<AttributeSystem, ZORBehaviour> kAttributeSystem("AttributeSystem");

// What `_id` becomes when an effect's time is up, and when it is done with.
constexpr int kExpired = -1;
constexpr int kDropped = -2;

// Zero is a valid order number, so just the negative marks count as ended.
bool IsRunning(const RunningAttribute& effect) {
    return effect._id >= 0;
}

// The count includes the first application made by ApplyAttribute: a limit of 3 gives three
// applications in all, and a limit of 0 fails at once because 0 > 1 is false.
bool MayTickAgain(const RunningAttribute& effect) {
    return effect._limitAppliedTime == -1 || effect._limitAppliedTime > effect._appliedCount;
}

// Max_HP belongs here because GetAttributeByType maps it to the HP cell, so both kinds change the
// present HP.
bool ChangesHP(const RunningAttribute& effect) {
    return effect._attributeType == EntityAttributeType::HP || effect._attributeType == EntityAttributeType::Max_HP;
}

} // namespace

/// Keeps the indexes of the effects valid while it lasts. Whoever hears of a stat's change may add and drop effects,
/// so dropped ones are only marked, and swept when the outermost walk ends.
class AttributeSystem::Walk {
public:
    explicit Walk(AttributeSystem& system) : _system(system) { ++_system._walks; }
    ~Walk() {
        // Walks nest: a tick in Update can reach ApplyAttribute through a subscriber. The inner
        // walk brings the count from 2 to 1 and erases nothing, as the outer loop still uses its
        // indexes.
        if (--_system._walks == 0)
            std::erase_if(_system._AllRunningAttribute, [](const auto& effect) { return effect._id == kDropped; });
    }

private:
    AttributeSystem& _system;
};

void AttributeSystem::Describe(Type<AttributeSystem>& type) {
    type.Field("_hp", &AttributeSystem::_hp);
    type.Field("_maxHp", &AttributeSystem::_maxHp);
    type.Field("_hpRegen", &AttributeSystem::_hpRegen);
    type.Field("_def", &AttributeSystem::_def);
    type.Field("_atk", &AttributeSystem::_atk);
    type.Field("_moveSpd", &AttributeSystem::_moveSpd);
    type.Field("_atkSpd", &AttributeSystem::_atkSpd);
    type.Field("_critRate", &AttributeSystem::_critRate);
    type.Field("_critDame", &AttributeSystem::_critDame);
    type.Field("_atkRange", &AttributeSystem::_atkRange);
}

void AttributeSystem::Init(EffectHandler effectApplied, EffectHandler removed, const EntityAttribute* data) {
    OnEffectAllied = std::move(effectApplied);
    OnEffectRemoved = std::move(removed);
    if (data)
        ResetValueTo(*data);
}

void AttributeSystem::ResetValueTo(const EntityAttribute& data) {
    _hp = Cell<float>(data._hp);
    // The data holds a single HP figure, so it gives both the present and the maximum HP.
    _maxHp = Cell<float>(data._hp);
    _hpRegen = Cell<float>(data._hpRegen);
    _def = Cell<float>(data._def);
    _atk = Cell<float>(data._atk);
    _moveSpd = Cell<float>(data._moveSpd);
    _atkSpd = Cell<float>(data._atkSpd);
    _critRate = Cell<float>(data._critRate);
    _critDame = Cell<float>(data._critDame);
    _atkRange = Cell<float>(data._atkRange);
}

void AttributeSystem::UpdataAttribute(const EntityAttribute& data, bool isOverideHP) {
    // Must run before the maximum is set, because it compares with the old one. With 60 of 100 HP
    // and a new maximum of 150, HP gains the 50 and stands at 110, so the damage of 40 is kept.
    if (isOverideHP)
        _hp.Set(data._hp);
    else if (data._hp > _maxHp.Value())
        _hp.Add(data._hp - _maxHp.Value());

    _maxHp.Set(data._hp);
    _hpRegen.Set(data._hpRegen);
    _def.Set(data._def);
    _atk.Set(data._atk);
    _moveSpd.Set(data._moveSpd);
    _atkSpd.Set(data._atkSpd);
    _critRate.Set(data._critRate);
    _critDame.Set(data._critDame);
    _atkRange.Set(data._atkRange);

    const Walk walk(*this);
    // The count is taken once, so an effect that a subscriber adds during the loop is not laid on
    // a second time after its own first application.
    for (std::size_t i = 0, count = _AllRunningAttribute.size(); i < count; ++i) {
        const RunningAttribute effect = _AllRunningAttribute[i];
        // HP that was not reset still has its heals and poison in it.
        if (!IsRunning(effect) || effect._runType != AttributeRunType::Duration || (ChangesHP(effect) && !isOverideHP))
            continue;
        // Setting the base wiped what the buff had added, so each application is repeated: a value
        // of 5 applied three times gives back 15. Expire subtracts by the same count, and the two
        // must agree.
        for (int applied = 0; applied < effect._appliedCount; ++applied)
            ApplyValue(effect._attributeType, effect._value);
    }
}

void AttributeSystem::ApplyAttribute(RunningAttribute data) {
    // A one-time change is not stored, so it has no expiry and calls no handler.
    if (data._runType == AttributeRunType::OneTime)
        return ApplyValue(data._attributeType, data._value);

    const Walk walk(*this);
    data._id = _attributeRunIndex;
    // Wraps to 0 at the largest int, since a negative number would read as an effect that has
    // ended.
    _attributeRunIndex = _attributeRunIndex == std::numeric_limits<int>::max() ? 0 : _attributeRunIndex + 1;
    _AllRunningAttribute.push_back(data);
    // The first application comes now, not after the first tick. The walk keeps the new entry's
    // index valid even if a subscriber clears the effects meanwhile.
    ApplyTick(_AllRunningAttribute.size() - 1);
    if (OnEffectAllied)
        OnEffectAllied(data._effectType);
}

// Marks the entries and leaves the erasing to the walk, so this may be called from a subscriber
// while Update is looping. An effect already marked as expired is overwritten too, and then Expire
// passes it by.
void AttributeSystem::RemoveAllEffectByType(eAbilityEffect type) {
    const Walk walk(*this);
    for (RunningAttribute& effect : _AllRunningAttribute) {
        if (effect._effectType == type)
            effect._id = kDropped;
    }
}

void AttributeSystem::ClearEffects() {
    const Walk walk(*this);
    for (RunningAttribute& effect : _AllRunningAttribute)
        effect._id = kDropped;
}

const Cell<float>* AttributeSystem::GetAttributeByType(EntityAttributeType type) const {
    switch (type) {
    case EntityAttributeType::HP:
    case EntityAttributeType::Max_HP:
        return &_hp;
    case EntityAttributeType::HP_REGEN:
        return &_hpRegen;
    case EntityAttributeType::DEF:
        return &_def;
    case EntityAttributeType::ATK:
        return &_atk;
    case EntityAttributeType::MoveSPD:
        return &_moveSpd;
    case EntityAttributeType::AtkSPD:
        return &_atkSpd;
    case EntityAttributeType::CRITRATE:
        return &_critRate;
    case EntityAttributeType::CRITDAME:
        return &_critDame;
    case EntityAttributeType::ATKRANGE:
        return &_atkRange;
    default:
        return nullptr;
    }
}

void AttributeSystem::Update() {
    // While inactive the timers stand still, so effects resume with the time they had left.
    if (!_activeRuntime)
        return;

    const Walk walk(*this);
    // Nothing is erased while the walk lasts, so the count stays within the list. Effects added
    // during this update start to age in the next one.
    const std::size_t count = _AllRunningAttribute.size();
    const float deltaTime = Time::Delta();
    for (std::size_t i = 0; i < count; ++i)
        Age(i, deltaTime);
    // Expiry waits for a second pass, so stats are undone and handlers called after all effects
    // have aged for this frame.
    for (std::size_t i = 0; i < count; ++i) {
        if (_AllRunningAttribute[i]._id == kExpired)
            Expire(i);
    }
}

void AttributeSystem::ApplyValue(EntityAttributeType type, float value) {
    // HP is capped at the maximum: 95 of 100 plus 10 gives 100. It has no floor here, and a
    // negative value is how damage over time passes. Other stats have no cap, and a type without a
    // cell is ignored.
    if (type == EntityAttributeType::HP)
        _hp.Set(std::min(_hp.Value() + value, _maxHp.Value()));
    else if (const Cell<float>* cell = GetAttributeByType(type))
        cell->Add(value);
}

void AttributeSystem::ApplyTick(std::size_t index) {
    // Works on a copy, because subscribers may add effects and make the vector move its contents.
    // The count below is therefore reached through the index again.
    const RunningAttribute effect = _AllRunningAttribute[index];
    ApplyValue(effect._attributeType, effect._value);
    ++_AllRunningAttribute[index]._appliedCount;
    // HEAL alone is reported, so regeneration raises HP without showing up in the healing cell.
    if (effect._effectType == eAbilityEffect::HEAL)
        _healingData.SetAndNotify(effect._value);
}

void AttributeSystem::Age(std::size_t index, float deltaTime) {
    RunningAttribute& effect = _AllRunningAttribute[index];
    if (!IsRunning(effect))
        return;

    effect._Lifetimer += deltaTime;
    effect._tickTimer += deltaTime;
    // Expiry is tested before the tick. With a life of 3 and a tick of 1, the effect applies at 0,
    // 1 and 2 seconds and ends at 3 without a fourth application.
    if (effect._runType == AttributeRunType::Duration && effect._Lifetimer >= effect._timeLife) {
        effect._id = kExpired;
    } else if (effect._tickTimer >= effect._tick) {
        // Starts again from zero and drops any excess, so a frame of 2.5 seconds with a tick of 1
        // applies once. A tick of 0 passes in every frame, and then the limit alone holds the
        // effect back.
        effect._tickTimer = 0;
        // Must stay the last use of the reference above, since the tick can move the vector's
        // contents.
        if (MayTickAgain(effect))
            ApplyTick(index);
    }
}

void AttributeSystem::Expire(std::size_t index) {
    _AllRunningAttribute[index]._id = kDropped;
    const RunningAttribute effect = _AllRunningAttribute[index];
    // Takes back what was added, so three applications of 5 subtract 15. Healed HP is kept.
    if (effect._effectType != eAbilityEffect::HEAL) {
        for (int applied = 0; applied < effect._appliedCount; ++applied)
            ApplyValue(effect._attributeType, -effect._value);
    }
    // Called after the stats are restored, so the handler sees them without the effect.
    if (OnEffectRemoved)
        OnEffectRemoved(effect._effectType);
}

} // namespace fh

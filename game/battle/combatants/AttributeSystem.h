#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/SkillData.h"

namespace fh {

/// A change of one stat: made once, or repeated every tick for a time or for ever.
struct RunningAttribute {
    AttributeRunType _runType = AttributeRunType::Duration;
    EntityAttributeType _attributeType = EntityAttributeType::HP;
    float _value = 0;
    float _timeLife = 0;
    float _Lifetimer = 0;
    float _tick = 0;
    float _tickTimer = 0;
    /// -1 for no limit; 0 allows only the first application.
    int _limitAppliedTime = -1;
    /// Its order number once stored; negative once it has ended.
    int _id = 0;
    int _appliedCount = 0;
    eAbilityEffect _effectType = eAbilityEffect::BUFF_ATK;
};

/// A combatant's live stats, and the timed effects that run on them.
class AttributeSystem : public ZORBehaviour {
public:
    using EffectHandler = std::function<void(eAbilityEffect)>;

    static void Describe(Type<AttributeSystem>& type);

    /// Replaces the handlers of any earlier call.
    void Init(EffectHandler effectApplied, EffectHandler removed, const EntityAttribute* data = nullptr);
    /// Makes new cells; subscribers stay on the old ones.
    void ResetValueTo(const EntityAttribute& data);
    void ResetHP() { _hp.Set(_maxHp.Value()); }
    void ActiveRuntime(bool active) { _activeRuntime = active; }
    /// Takes new base stats and lays the running buffs over them. HP follows a rise of its maximum.
    void UpdataAttribute(const EntityAttribute& data, bool isOverideHP);
    void ApplyAttribute(RunningAttribute data);

    // These neither undo the effects nor tell the handler.
    void RemoveAllEffectByType(eAbilityEffect type);
    void ClearEffects();

    /// Null for a stat that has no cell. `Max_HP` gives the present HP.
    const Cell<float>* GetAttributeByType(EntityAttributeType type) const;

    const Cell<float>& HP() const { return _hp; }
    const Cell<float>& MAX_HP() const { return _maxHp; }
    const Cell<float>& HP_REGEN() const { return _hpRegen; }
    const Cell<float>& DEF() const { return _def; }
    const Cell<float>& ATK() const { return _atk; }
    const Cell<float>& MOVE() const { return _moveSpd; }
    const Cell<float>& ATKSPD() const { return _atkSpd; }
    const Cell<float>& CRITRATE() const { return _critRate; }
    const Cell<float>& CRITDAMA() const { return _critDame; }
    const Cell<float>& ATKRANGE() const { return _atkRange; }
    /// Notified with the amount of every `HEAL`.
    const Cell<float>& HealingData() const { return _healingData; }

    void Update() override;

private:
    class Walk;

    void ApplyValue(EntityAttributeType type, float value);
    void ApplyTick(std::size_t index);
    void Age(std::size_t index, float deltaTime);
    void Expire(std::size_t index);

    Cell<float> _hp;
    Cell<float> _maxHp;
    Cell<float> _hpRegen;
    Cell<float> _def;
    Cell<float> _atk;
    Cell<float> _moveSpd;
    Cell<float> _atkSpd;
    Cell<float> _critRate;
    Cell<float> _critDame;
    Cell<float> _atkRange;
    Cell<float> _healingData;
    std::vector<RunningAttribute> _AllRunningAttribute;
    EffectHandler OnEffectAllied;
    EffectHandler OnEffectRemoved;
    int _attributeRunIndex = 0;
    int _walks = 0;
    bool _activeRuntime = false;
};

} // namespace fh

#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/battle/combatants/IGameEntity.h"
#include "game/data/SkillData.h"

#include <memory>
#include <optional>

namespace fh {

class AudioMng;
class CharacterBase;
struct SkillUpgradeableAttribute;

/// What one hit comes to.
struct Hit {
    BigDouble damage;
    bool isCritical = false;
};

/// An attack or skill of a combatant. It keeps its own cooldown and chooses its own targets; its owner says when.
class AbilityBase : public ZORBehaviour {
public:
    using Executed = std::function<void(const std::string& id)>;

    static void Describe(Type<AbilityBase>& type);

    /// Makes it ready to fire at once. `cb` replaces the callback of any earlier call.
    virtual void Init(std::string id, std::shared_ptr<SkillData> data, Ref<AttributeSystem> owerData,
                      Ref<IGameEntity> maker, Executed cb = {});

    /// Fires, or starts the attack animation, if there is a target. Otherwise the cooldown is left alone.
    void TryActive();
    /// Releases the attack when the owner's animation raises this ability's event.
    void OnAttackEventFromAnim(const std::string& eventID);
    virtual Task<> ExecuteAbility(Targets targets, Ref<IGameEntity> maker);
    virtual Task<> ApplyEffect(Targets targets, Ref<IGameEntity> maker);

    /// Rolls one hit.
    Hit GetDamage() const;
    /// Rolls one hit and deals it, with or without the ability's effects, unless `target` cannot be targeted.
    void Strike(Ref<IGameEntity> target, Ref<IGameEntity> maker, bool withEffects) const;

    virtual Targets FindTarget(Vec3& centerPos, std::optional<Vec3> overideAtkPos = {},
                               std::optional<float> overideAtkRange = {},
                               std::optional<TargetType> overideType = {}) const;
    /// Every opponent within `range` of `origin`.
    Targets FindAround(Vec3 origin, float range) const;
    // These two measure from the ability's own object.
    Targets FindTOneTarget(float atkRange) const;
    Targets FindTOneRandomTarget(float atkRange) const;

    /// The fraction of the cooldown that bonuses remove.
    void SetCoolDownBonus(float b) { _coolDownDecrease = b; }
    /// Skips that percentage of what is left.
    void ReduceSkillCoolDown(float percen);
    void OnAttributeUpgraded(const SkillUpgradeableAttribute& data);
    void SetSkillLevel(Cell<int> level) { _skillLevel = std::move(level); }

    /// Throws before `Init`.
    const SkillData& Data() const;
    /// The cooldown is over.
    bool ACTIVE() const { return _active; }
    bool READY() const { return ready; }
    const std::string& ID() const { return _id; }
    const Cell<int>& SkillLevel() const { return _skillLevel; }
    /// The share of the cooldown that has passed; it goes on beyond 1.
    float CoolDownPercen() const { return _cooldownTimer / EffectiveCooldown(); }

    void Update() override;

protected:
    static Vec3 CenterOf(const Targets& targets);
    std::string_view EnemySide() const;
    float OwnerRange() const;

    Ref<AttributeSystem> _owerData;
    Ref<IGameEntity> _maker;
    /// The combatant on the object of `_owerData`.
    Ref<CharacterBase> _owner;

private:
    float EffectiveCooldown() const;
    Targets FindNearest(Vec3 origin, float range) const;

    Ref<AudioMng> _audioMng;
    std::shared_ptr<SkillData> _data;
    std::string _id;
    Executed ExecutedCallback;
    Cell<int> _skillLevel;
    float _cooldownTimer = 0;
    float _coolDownDecrease = 0;
    bool _active = true;
    bool ready = false;
};

} // namespace fh

#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tween.h"
#include "framework/core/ZORBehaviour.h"
#include "game/battle/combatants/CombatMessages.h"
#include "game/battle/combatants/CombatantCues.h"
#include "game/battle/combatants/EffectTally.h"
#include "game/battle/combatants/IGameEntity.h"
#include "game/data/ItemConfig.h"
#include "game/data/SkillData.h"

#include <memory>
#include <optional>

namespace fh {

class AbilityBase;
class Animator;
class BoxCollider;
class CharacterMoveBase;
class IInventoryUIData;
class ParticleSystem;
class PlayerAttribute;
class PlayerProfile;
class TroopComponent;
class TroopDataMng;
class UpgradeDataMng;

/// Chooses the colours of a combatant's damage numbers.
enum class CharType { Char_player, Char_enemy, Static_player };
constexpr std::string_view EnumNames(CharType) {
    return "Char_player Char_enemy Static_player";
}

/// The muzzle of one ability.
struct CharacterFirePointSetup {
    static void Describe(Type<CharacterFirePointSetup>& type);

    std::string _abilityName;
    Ref<Transform> _firePos;
};

/// The sound of one ability.
struct AudioSkillSetup {
    static void Describe(Type<AudioSkillSetup>& type);

    std::string _skillName;
    Ref<AudioClip> _sound;
};

/// Makes an object a combatant: it fires its abilities at the nearest opponent, takes hits and effects, dies and
/// is revived. Troops are plain ones; the hero, dragons and enemies derive from it.
class CharacterBase : public ZORBehaviour, public IGameEntity {
public:
    // The parameters of every combatant's animator.
    static constexpr AnimatorId AnimMoveID = "IsMoving";
    static constexpr AnimatorId AnimAtkID = "ATK";
    static constexpr AnimatorId AnimSkillID = "Skill_1";
    static constexpr AnimatorId AnimAliveID = "IsAlive";
    static constexpr AnimatorId AnimGetHitID = "GetHit";
    static constexpr AnimatorId AnimAtkSpeedID = "AttackSpeed";
    static constexpr AnimatorId AnimRandomAtkID = "RandomAtk";

    static void Describe(Type<CharacterBase>& type);
    static void ConverTroopAttribute(EntityAttribute& attribute);

    /// Begins a life at full HP, with nothing left of an earlier one.
    virtual Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                        std::optional<EntityAttribute> bonusAttribute = {});
    /// From now on its stats follow the owned item's level and the player's upgrades.
    virtual void SetUpInvenData(Ref<IInventoryUIData> data, bool isMainHero);
    /// Adds the abilities whose level the owned item has reached.
    virtual Task<> InitLockAbilities(std::vector<LockAbilitiesConfig> config);
    virtual void ApplyFinalAttribute(bool overideHP);

    /// Brings it back at full HP.
    virtual void ResetAll();
    virtual Task<> Revival() { return {}; }
    virtual void ForceDie();
    virtual void Die();
    void SetInstanceDeath() { Die(); }
    /// From now on it leaves the field when it dies or another stage starts, and is no kill of a wave.
    void MarkAsSummon();
    bool IsSummon() const { return _isSummon; }

    void SetBlockMovement(bool active);
    /// Switches attacking and moving; it stays a target. The object itself is switched through `GetObject`.
    void SetActive(bool a) { _activeUpdate = a; }
    void SetAnimMove(bool ismove);
    void ComeBackForm(bool isMove);

    Ref<AttributeSystem> GetAttributeSystem() const final { return _Attributes; }
    void TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) override;
    void TakeEffect(Ref<IGameEntity> maker, const std::vector<AbilityEffect>& effects) final;
    bool IsTargetable() const final { return Targetable(); }
    bool IsCanDealDamage() const final { return IsAlive(); }
    Vec3 SelfPosition() const override { return GetTransform().GetPosition(); }
    Vec3 AttackPoint() const override;
    float DistanceFrom(Vec3 from) const override;
    std::string_view GetObjectTag() const override { return GetObject().GetTag(); }
    TroopType GetTroopType() const final;
    CharacterType GetCharacterType() const override { return CharacterType::MAIN_PLAYER; }

    /// Set up and not dead. Whether the component still exists is what a `Ref` tells.
    bool IsAlive() const;
    virtual bool Targetable() const { return IsAlive(); }
    virtual Vec3 FirePoint(std::string_view abilityName = {}) const;
    /// It has walked up to an opponent and stands fighting.
    bool IsEngaged() const;
    /// Its velocity.
    virtual Vec3 MoveSpeed() const;
    /// What a hit comes to after the troop types and the running effects.
    BigDouble CaculatedRealDamage(BigDouble damage, Ref<IGameEntity> maker) const;
    void ShowDamage(BigDouble dam, Vec3 pos, bool isCrit) const;
    virtual void OnSkillExcute(const std::string& name);

    Ref<Animator> Anim() const { return _anim; }
    const std::vector<Ref<AbilityBase>>& Abilities() const { return _abilities; }
    /// A boss is not frozen, and an enemy boss is not knocked back by hits.
    bool IsBoss() const { return _isBoss; }

    void ZORAwake() override;
    void ZORStart() override;
    void OnDependenciesReady() override;
    void Update() override;

protected:
    virtual void SubcribeEvents();
    virtual void OnEffectAplied(eAbilityEffect effect);
    virtual void OnEffectRemoved(eAbilityEffect effect);
    virtual void LookupAndAttack();
    virtual void ActiveAbility(CharacterBase& target);
    virtual void DoUpdate(float /*time*/) {}
    virtual void Atk() {}
    virtual bool HasAbilityReady() const;

    /// The nearest opponent in range that can be targeted, or null.
    CharacterBase* LookupEnemy() const;
    /// Turns to the target and fires the ability, if its cooldown is over.
    void Fire(Ref<AbilityBase> ability, CharacterBase& target, int attackAnimCount);
    void FireAll(CharacterBase& target, int attackAnimCount);
    /// Makes the ability, or takes the one it has with that id. Empty without `data`.
    Ref<AbilityBase> TryInitAbility(std::shared_ptr<SkillData> data, const std::string& id, bool isAddToList);
    /// The catalogue's record, or null.
    std::shared_ptr<SkillData> FindSkillData(std::string_view id) const;
    Wait DependenciesReady();
    /// Copies one of the player's sets now and whenever `changed` tells, and works the stats out again.
    void FollowSet(const Cell<bool>& changed, const EntityAttribute& (PlayerAttribute::*set)() const,
                   EntityAttribute& copy);
    /// Hands the mover the present speed and range.
    void InitMovement();
    void KnockBack(const IGameEntity& maker, float distance);
    void SetBodyEnabled(bool enabled);
    void SetFrozen(bool frozen);
    void GrowTo(Vec3 scale, Ease ease);

    // What subclasses may reach of the combatant's state.
    const Ref<TroopDataMng>& TroopData() const { return _troopData; }
    const Ref<UpgradeDataMng>& Upgrades() const { return _upgradeDataMng; }
    const Ref<PlayerAttribute>& PlayerAttributes() const { return _playerAttributeMng; }
    const Ref<PlayerProfile>& Profile() const { return _userData; }
    const Ref<CharacterMoveBase>& Mover() const { return _moveCompnent; }
    void SetAttackPoint(Ref<Transform> point) { _attackPoint = std::move(point); }
    int RandomAttackCount() const { return _randomAtkValue; }
    /// Keeps the extra abilities for later and hands them back.
    const std::vector<LockAbilitiesConfig>& KeepLockAbilities(std::vector<LockAbilitiesConfig> config);
    /// The combatant's own stats, and the player's upgrade and bonus factors.
    const EntityAttribute& TroopAttribute() const { return _troopAttribute; }
    const EntityAttribute& UpgradeAttribute() const { return _UpgradeAttibute; }
    const EntityAttribute& BonusAttribute() const { return _allBonusAttribute; }
    bool IsDependencyReady() const { return _isDependencyReady; }
    /// Set up and not dead, whatever its HP.
    bool IsReady() const { return _isReady; }
    /// Ends its life without the death steps, as a combatant that goes back to its pool does.
    void SetNotReady() { _isReady = false; }
    bool IgnoresDamage() const { return _effects.IgnoresDamage(); }

private:
    void BindCells();
    void RestartRegeneration(float perSecond);
    void OnHPChanged(float hp);
    void ClearEffects();
    int EffectCount(eAbilityEffect effect) const { return _effects.Count(effect); }
    bool IsFrozen() const { return !_isBoss && EffectCount(eAbilityEffect::FREEZE) > 0; }
    Vec3 NumberPosition() const { return _cues.NumberPosition(GetTransform()); }
    void PlayDeathEffect() const;
    void Dismiss();

    Ref<TroopDataMng> _troopData;
    Ref<UpgradeDataMng> _upgradeDataMng;
    Ref<PlayerAttribute> _playerAttributeMng;
    Ref<PlayerProfile> _userData;

    Ref<AttributeSystem> _Attributes;
    Ref<CharacterMoveBase> _moveCompnent;
    Ref<Animator> _anim;
    Ref<Transform> _attackPoint;
    int _randomAtkValue = 3;
    bool _isBoss = false;
    CharType _type = CharType::Char_player;
    Ref<Transform> _firePoint;
    std::vector<CharacterFirePointSetup> _specialFirePoints;
    bool _allowRandomAttackAnim = false;
    Ref<ParticleSystem> _vfxDie;
    std::vector<AudioSkillSetup> _audioSkill;
    std::shared_ptr<SkillData> _skillData;

    std::vector<Ref<AbilityBase>> _abilities;
    std::vector<LockAbilitiesConfig> _listLockAbility;
    EntityAttribute _troopAttribute;
    EntityAttribute _UpgradeAttibute;
    EntityAttribute _allBonusAttribute;
    bool _isDependencyReady = false;
    bool _isReady = false;

    CombatantCues _cues;
    EffectTally _effects;
    Ref<BoxCollider> _box;
    Ref<TroopComponent> _troopComponent;
    Ref<IInventoryUIData> _invenData;
    std::string _defaultAbilityName;
    Vec3 _baseScale{1};
    Tween _knockBack;
    /// A giant's swelling or shrinking.
    Tween _growth;
    ScopedSubscription _maxHPDis;
    ScopedSubscription _hpDis;
    ScopedSubscription _atkSpdDis;
    ScopedSubscription _hpRegenDis;
    ScopedSubscription _healingDis;
    ScopedSubscription _moveSpdDis;
    bool _activeUpdate = true;
    bool _isSummon = false;
};

} // namespace fh

#pragma once

#include "game/battle/combatants/EnemyBase.h"

namespace fh {

class Material;
class MeshRenderer;
class SkillDealDamageOverTime;

/// A boss that shows a shield while it is immune.
class ChestGoldBoss : public EnemyBase {
public:
    static void Describe(Type<ChestGoldBoss>& type);

    Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                std::optional<EntityAttribute> bonusAttribute = {}) override;
    Task<> InitLockAbilities(std::vector<LockAbilitiesConfig> config) override;

private:
    void OnEffectAplied(eAbilityEffect effect) override;
    void OnEffectRemoved(eAbilityEffect effect) override;

    Ref<GameObject> _Shield;
};

/// A boss whose flame burns with the damage of its last ability. Its attack clip switches the flame.
class WormMonsterBoss : public EnemyBase {
public:
    static void Describe(Type<WormMonsterBoss>& type);

    Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                std::optional<EntityAttribute> bonusAttribute = {}) override;
    Task<> InitLockAbilities(std::vector<LockAbilitiesConfig> config) override;

private:
    Ref<SkillDealDamageOverTime> _flameObject;
};

/// The raid boss: at 0 HP it rises a level, stronger and healed, until its levels are used up.
class UnDieDarkDragon : public WormMonsterBoss {
public:
    static void Describe(Type<UnDieDarkDragon>& type);
    void Validate(ContentCheck& check) const override;

    Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                std::optional<EntityAttribute> bonusAttribute = {}) override;
    void TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) override;
    void Die() override;
    void ForceDie() override;
    Vec3 SelfPosition() const override;
    float DistanceFrom(Vec3 from) const override;

private:
    void ShowLevel();
    void Announce(UnDieDarkDragonEventState state) const;

    std::vector<float> _LevelPowerList;
    Ref<Transform> _selfPos;
    Ref<MeshRenderer> _mesh;
    std::vector<Ref<Material>> _matList;
    EntityAttribute _baseAttribute;
    int _level = 0;
    std::function<void(BigDouble)> _takeDamageCallback;
};

} // namespace fh

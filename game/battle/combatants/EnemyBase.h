#pragma once

#include "game/battle/combatants/CharacterBase.h"

namespace fh {

class SkillComponentBase;

/// A combatant of the enemy side: it pays coins when it dies, and then goes back to its pool.
class EnemyBase : public CharacterBase {
public:
    static void Describe(Type<EnemyBase>& type);

    Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                std::optional<EntityAttribute> bonusAttribute = {}) override;
    /// Enemies have every listed ability, whatever its level.
    Task<> InitLockAbilities(std::vector<LockAbilitiesConfig> config) override;
    void InitSpecialSkills() {}
    void SetRewardCoin(std::uint64_t r) { _rewardCoin = r; }
    /// Leaves the field without a word: no death is announced.
    Task<> ReturnObject(bool isWaitForAnimFinish);

    void TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) override;
    void ForceDie() override;
    void Die() override;
    std::string_view GetObjectTag() const override;
    CharacterType GetCharacterType() const override;
    bool Targetable() const override { return IsDependencyReady() && IsAlive(); }

private:
    std::uint64_t _rewardCoin = 0;
    float _delayDieTime = 1.1f;
    Ref<SkillComponentBase> _FixedSkillBase;
};

/// A boss with nothing of its own but its template.
class EnemyBossBase : public EnemyBase {};

} // namespace fh

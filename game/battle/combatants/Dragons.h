#pragma once

#include "game/battle/combatants/CharacterBase.h"

namespace fh {

class MainCharacterSpawner;
class SkillDealDamageOverTime;

/// A dragon that keeps near the hero and grows with the player's dragon, star, rune and boost bonuses.
class DragonCtrl : public CharacterBase {
public:
    static void Describe(Type<DragonCtrl>& type);

    void OnDependenciesReady() override;
    void SetUpInvenData(Ref<IInventoryUIData> data, bool isMainHero) override;
    void ApplyFinalAttribute(bool overideHP) override;

private:
    void LookupAndAttack() override;

    Ref<MainCharacterSpawner> _heroSpawner;
    ScopedSubscription StarDispos;
    /// Fractions.
    EntityAttribute _starBonusAttribute{1};
    // Percentages.
    EntityAttribute _specialDragonAttribute{0};
    EntityAttribute _runeAttribute{0};
    EntityAttribute _bootAttrbite{0};
};

/// A dragon whose flame burns with the damage of its last ability. Its attack clip switches the flame.
class Dragon : public CharacterBase {
public:
    static void Describe(Type<Dragon>& type);

    Task<> InitLockAbilities(std::vector<LockAbilitiesConfig> config) override;

private:
    Ref<SkillDealDamageOverTime> _flameObject;
};

} // namespace fh

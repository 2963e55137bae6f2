#pragma once

#include "game/battle/combatants/CharacterBase.h"

namespace fh {

/// The player's hero. Its stats come whole from `PlayerAttribute`; its class chooses its attack and its range.
class HeroBase : public CharacterBase {
public:
    static void Describe(Type<HeroBase>& type);
    void Validate(ContentCheck& check) const override;

    Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                std::optional<EntityAttribute> bonusAttribute = {}) override;
    void SetUpInvenData(Ref<IInventoryUIData> data, bool isMainHero) override;
    void ApplyFinalAttribute(bool overideHP) override;

private:
    bool HasAbilityReady() const override;
    void ActiveAbility(CharacterBase& target) override;
    void InitClassAbility();
    void OnClassChanged(HeroClassType heroClass);
    /// Writes the class's range into `shared`, where the skill owner reads it too, and takes the stats.
    void TakeAttributes(EntityAttribute& shared, bool overideHP);

    std::vector<std::string> SkillMapClass;
    std::vector<Ref<AbilityBase>> _abilitiyForClass;
    Ref<AbilityBase> _selectedAbilityClass;
    ScopedSubscription _classDispos;
    ScopedSubscription _finalAttributeDispos;
};

} // namespace fh

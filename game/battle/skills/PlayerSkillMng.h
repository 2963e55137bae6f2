/*
 * Declares a combatant that takes part in battle through its skills alone: it overrides the stat,
 * reset and targeting hooks of `CharacterBase` and keeps the slots and the ability pool. Slots
 * refer to abilities that the pool holds too, so emptying a slot leaves its ability ready for
 * reuse.
 */
#pragma once

#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/skills/PlayerSkillHandle.h"

#include <deque>

namespace fh {

class Button;
class MainCharacterSpawner;
class Sprite;

/// The unseen combatant beside the hero that casts the equipped skills, with the hero's stats and the skill bonuses.
class PlayerSkillMng : public CharacterBase {
public:
    static void Describe(Type<PlayerSkillMng>& type);

    Task<> Init(EntityAttribute initAttribute, std::string abilityID,
                std::optional<EntityAttribute> bonusAttribute = {}) override;
    void ApplyFinalAttribute(bool overideHP) override;
    // A reset leaves the slots, the pool and the bonuses as they are.
    void ResetAll() override {}
    Vec3 AttackPoint() const override;
    // Keeps opponents from choosing this object, which stands exactly where the hero does.
    bool Targetable() const override { return false; }

    void OnSkillSlotDataChanged(int slot, const SlotData& data);
    /// The fraction by which every slot's cooldown is cut.
    void ApplySkillCooldownBonus(float bonus);
    Task<> CreateAbility(std::string id);
    Task<> InitAbilityAndImportToSlot(std::string id, int slot);
    const PlayerSkillHandle& Slot(int slot) const { return _allSkillSlot.at(static_cast<std::size_t>(slot)); }

    void OnDependenciesReady() override;
    void Update() override;

private:
    void InitPlayerSkills();
    void BindAutoSwitch();
    void Assign(int slot, const std::string& skillId, Ref<AbilityBase> ability);

    Ref<MainCharacterSpawner> _heroSpawner;
    std::vector<std::string> _testSkills;
    Ref<Transform> _SkillRoot;
    std::vector<Ref<SkillSlotView>> _skillActiveBtnList;
    Ref<Button> _autoBtn;
    Ref<Sprite> _autoEnable;
    Ref<Sprite> _autoDisable;
    float _attackRange = 6;

    // A deque, because each handle's subscriptions hold its address: `emplace_back` on a deque
    // leaves the existing elements in place, where a vector could move them.
    std::deque<PlayerSkillHandle> _allSkillSlot;
    /// By ability id.
    OrderedMap<std::string, Ref<AbilityBase>> _AbilityPool;
    EntityAttribute _mainHeroFinalAttribute{0};
    // Percentages.
    EntityAttribute _specialSkillAttribute{0};
    EntityAttribute _runeSlotAttribute{0};
    EntityAttribute _bootAttrbite{0};
    float _coolDownBonus = 0;
};

} // namespace fh

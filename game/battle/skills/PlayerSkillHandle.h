#pragma once

#include "engine/Engine.h"
#include "game/battle/skills/SkillSlotView.h"

namespace fh {

class AbilityBase;
class PlayerSkillMng;
class UpgradeDataMng;

/// Joins one saved skill slot, its button on the HUD and the ability in it. It must not move once bound.
class PlayerSkillHandle {
public:
    using SlotChanged = std::function<void(int slot, const SlotData& data)>;

    PlayerSkillHandle(int slot, SlotData userSlotData, Ref<SkillSlotView> uiButton);

    void BindData(SlotChanged callback, Ref<PlayerSkillMng> parent, Ref<UpgradeDataMng> upgradeMng);
    /// Empties the slot when `a` is empty.
    void AssigneAbility(Ref<AbilityBase> a, const std::string& skillId);
    /// Holds for the abilities that come later too.
    void SetCoolDownBonus(float b);
    void ReduceCoolDown(float percen);
    /// False while there is no ability or it is cooling down.
    bool TryActiveAbility();

    const std::string& EquippedId() const { return _userSlotData._equipID.Value(); }
    Ref<AbilityBase> Ability() const { return _ability; }

private:
    int _slot;
    SlotData _userSlotData;
    Ref<SkillSlotView> _uiButton;
    Ref<AbilityBase> _ability;
    SlotChanged _slotDataChanged;
    Ref<PlayerSkillMng> _parent;
    Ref<UpgradeDataMng> _upgradeMng;
    ScopedSubscription LevelDispos;
    float _coolDownBonus = 0;
};

} // namespace fh

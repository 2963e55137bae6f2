/*
 * Passes changes between a saved slot, its button and its ability. A change of the saved skill id
 * goes out through the callback, and the owner answers with `AssigneAbility`, so `BindData` has to
 * come before any ability is assigned. The subscriptions capture `this`, which ties them to the
 * handle's address.
 */
#include "game/battle/skills/PlayerSkillHandle.h"

#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/skills/PlayerSkillMng.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {

PlayerSkillHandle::PlayerSkillHandle(int slot, SlotData userSlotData, Ref<SkillSlotView> uiButton)
    : _slot(slot), _userSlotData(std::move(userSlotData)), _uiButton(uiButton) {}

void PlayerSkillHandle::BindData(SlotChanged callback, Ref<PlayerSkillMng> parent, Ref<UpgradeDataMng> upgradeMng) {
    _slotDataChanged = std::move(callback);
    _parent = parent;
    _upgradeMng = upgradeMng;
    _userSlotData._equipID.Subscribe(parent.Get(),
                                     [this](const std::string&) { _slotDataChanged(_slot, _userSlotData); });
    _uiButton->Bind(_userSlotData, GameItemType::Skill, _slot);
}

void PlayerSkillHandle::AssigneAbility(Ref<AbilityBase> a, const std::string& skillId) {
    _ability = a;
    _uiButton->AssigneAbility(a);
    if (!a)
        return;

    // The bonus may have been set while the slot was empty or held another ability, so the
    // newcomer is given the stored value.
    a->SetCoolDownBonus(_coolDownBonus);
    // Each new level is turned into the attributes of this skill id, so a level gained in battle
    // reaches the equipped ability.
    LevelDispos = a->SkillLevel().Subscribe(_parent.Get(), [this, a, skillId](int level) {
        if (a)
            a->OnAttributeUpgraded(_upgradeMng->GetSkillAttributeAtLevel(skillId, level));
    });
}

void PlayerSkillHandle::SetCoolDownBonus(float b) {
    _coolDownBonus = b;
    if (_ability)
        _ability->SetCoolDownBonus(b);
}

void PlayerSkillHandle::ReduceCoolDown(float percen) {
    if (_ability)
        _ability->ReduceSkillCoolDown(percen);
}

bool PlayerSkillHandle::TryActiveAbility() {
    if (!_ability || !_ability->READY() || !_ability->ACTIVE())
        return false;
    _ability->TryActive();
    return true;
}

} // namespace fh

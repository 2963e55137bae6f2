/*
 * Lets one button serve both a slot of the save and the ability in it. The inherited slot code
 * draws the item, while AssigneAbility hands over the ability that Update reads for the timer and
 * CastOrEquip uses on a click.
 */
#include "game/screens/home/hud/SkillSlotHandleUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/screens/home/HomeManager.h"

namespace fh {

namespace {

const RegisterType<SkillSlotHandleUI, HeroSlotUI> kSkillSlotHandleUI("SkillSlotHandleUI");

} // namespace

void SkillSlotHandleUI::Describe(Type<SkillSlotHandleUI>& type) {
    type.Field("_timer", &SkillSlotHandleUI::_timer);
    type.Inject("_homeBtnMng", &SkillSlotHandleUI::_homeBtnMng);
}

void SkillSlotHandleUI::AssigneAbility(Ref<AbilityBase> a) {
    _ability = a;
    _timer->SetActive(static_cast<bool>(a));
}

void SkillSlotHandleUI::ZORStart() {
    // The base class adds a listener to this button too, so one click also runs
    // HeroSlotUI::OnClick, which acts only while an item waits for a slot.
    GetComponent<Button>()->onClick.Add(this, [this] { CastOrEquip(); });
}

void SkillSlotHandleUI::Update() {
    if (_ability && _ability->READY())
        _timer->SetFillAmount(1 - _ability->CoolDownPercen());
}

void SkillSlotHandleUI::CastOrEquip() {
    if (_ability && _ability->ACTIVE())
        _ability->TryActive();
    else if (!_ability && _slotData._state.Value() != SlotState::LOCKED)
        _homeBtnMng->OpenMagicMenu();
}

} // namespace fh

/*
 * Keeps one slot's icons in step with the save. Bind waits until the dependencies are there,
 * stores the slot, lets BindLockStage watch the player's stage, and sends changes of the item id
 * and the state to OnIDChanged and OnStatusChanged. Derived slots override these to draw more.
 * OnStatusChanged does nothing here, so it is for a derived class to call ShowState.
 */
#include "game/screens/home/slots/GeneralSlotUI.h"

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"

namespace fh {

namespace {

const RegisterType<GeneralSlotUI, ZORBehaviour> kGeneralSlotUI("GeneralSlotUI");

} // namespace

void GeneralSlotUI::Describe(Type<GeneralSlotUI>& type) {
    type.Inject("_userData", &GeneralSlotUI::_userData);
    type.Inject("_troopMng", &GeneralSlotUI::_troopMng);
    type.Inject("_invenHelper", &GeneralSlotUI::_invenHelper);
    type.Field("_icon", &GeneralSlotUI::_icon);
    type.Field("_availableIcon", &GeneralSlotUI::_availableIcon);
    type.Field("_lockIcon", &GeneralSlotUI::_lockIcon);
}

Task<> GeneralSlotUI::Bind(SlotData d, GameItemType t, int slotIndex) {
    co_await WaitUntil([this] { return _ready; });
    // Set before the subscriptions, whose handlers read these fields.
    _slotData = d;
    _type = t;
    _slotIndex = slotIndex;
    BindLockStage();
    _idDispos = d._equipID.Subscribe(this, [this](const std::string& id) { OnIDChanged(id); });
    _stateDispos = d._state.Subscribe(this, [this](SlotState state) { OnStatusChanged(state); });
}

void GeneralSlotUI::OnDependenciesReady() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Add(this, [this] { OnClick(); });
    _ready = true;
}

void GeneralSlotUI::BindLockStage() {
    const int unlockStage = UnlockStage();
    if (const Ref<Label> label = _lockIcon->GetComponentInChildren<Label>(true))
        label->SetText(fmt::format("Lvl.{}", unlockStage));
    _stageDispos = _userData->MasterData().HeigestState().Subscribe(this, [this, unlockStage](int stage) {
        // Only a LOCKED slot is opened, so one that is already AVAILABLE or EQUIPED keeps its
        // state. With an unlock stage of 20, stage 19 leaves it shut and 20 opens it.
        if (_slotData._state.Value() == SlotState::LOCKED && stage >= unlockStage)
            _slotData._state.Set(SlotState::AVAILABLE);
    });
}

// The id comes by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task<> GeneralSlotUI::OnIDChanged(std::string id) {
    if (id.empty()) {
        _icon->SetActive(false);
        co_return;
    }
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(id, _type);
    if (StillHolds(id))
        _icon->SetSprite(item->Icon());
}

void GeneralSlotUI::ShowState(SlotState s) const {
    // UNLOCKABLE has no icon of its own: the three stay as they were.
    if (s == SlotState::UNLOCKABLE)
        return;
    _icon->SetActive(s == SlotState::EQUIPED);
    _availableIcon->SetActive(s == SlotState::AVAILABLE);
    _lockIcon->SetActive(s == SlotState::LOCKED);
}

int GeneralSlotUI::UnlockStage() const {
    switch (_type) {
    case GameItemType::Hero:
        return _troopMng->_heroSlotUnlock.at(AsIndex(_slotIndex));
    case GameItemType::Skill:
        return _troopMng->_skillSlotUnlock.at(AsIndex(_slotIndex));
    case GameItemType::Dragon:
        return _troopMng->_dragonSlotUnlock.at(AsIndex(_slotIndex));
    case GameItemType::Rune:
        return _troopMng->_runeSlotUnlock.at(AsIndex(_slotIndex));
    default:
        // Types without a table open at any stage from 0 on.
        return 0;
    }
}

} // namespace fh

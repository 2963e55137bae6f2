/*
 * Builds one row per troop and lets the player spend hero shards on it. The group instantiates the
 * rows and starts BindData on each, which waits for the row's services, fills in the fixed parts
 * and then subscribes to the saved troop. From there control runs in a loop: the hold button calls
 * Enhance, which changes the saved values, and the subscriptions redraw the labels, bar and lock
 * from them. The drawing methods need both _config and _userTroop, so the subscriptions are made
 * only once BindData has found the two.
 */
#include "game/screens/home/upgrades/TroopUpgradePanel.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Localization.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/TroopDataMng.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/features/tutorial/TutorialObject.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/upgrades/HoldButton.h"
#include "game/services/AudioMng.h"
#include "game/services/ZORTrackingMng.h"

#include <fmt/format.h>

namespace fh {
namespace {

// With a requirement of 50, five shards reach 50 and a sixth makes 60, which adds a soldier and
// leaves 10.
constexpr int kProgressPerShard = 10;
/// The troop on which the tutorial teaches recruiting.
constexpr std::string_view kLessonTroop = "Footman";

const RegisterType<TroopUpgradePanel, ZORBehaviour> kTroopUpgradePanel("TroopUpgradePanel");
const RegisterType<TroopUpgradeGroup, ZORBehaviour> kTroopUpgradeGroup("TroopUpgradeGroup");

} // namespace

void TroopUpgradePanel::Describe(Type<TroopUpgradePanel>& type) {
    type.Inject("_invenHelper", &TroopUpgradePanel::_invenHelper);
    type.Inject("_troopConfig", &TroopUpgradePanel::_troopConfig);
    type.Inject("_userData", &TroopUpgradePanel::_userData);
    type.Inject("_questMng", &TroopUpgradePanel::_questMng);
    type.Inject("_audio", &TroopUpgradePanel::_audio);
    type.Inject("_tracking", &TroopUpgradePanel::_tracking);
    type.Field("_icon", &TroopUpgradePanel::_icon);
    type.Field("_name", &TroopUpgradePanel::_name);
    type.Field("_progress", &TroopUpgradePanel::_progress);
    type.Field("_numberValue", &TroopUpgradePanel::_numberValue);
    type.Field("_maxCap", &TroopUpgradePanel::_maxCap);
    type.Field("_sliderProgress", &TroopUpgradePanel::_sliderProgress);
    type.Field("_enhencedBtn", &TroopUpgradePanel::_enhencedBtn);
    type.Field("_max", &TroopUpgradePanel::_max);
    type.Field("_lock", &TroopUpgradePanel::_lock);
    type.Field("_fadeAnim", &TroopUpgradePanel::_fadeAnim);
}

void TroopUpgradePanel::OnDependenciesReady() {
    _enhencedBtn->OnHold().Add(this, [this] { Enhance(); });
    _ready = true;
}

Task<> TroopUpgradePanel::BindData(std::string id) {
    // The group calls this right after making the row, when the injected services and the button's
    // handler may not be there yet.
    co_await WaitUntil([this] { return _ready; });
    _id = std::move(id);
    _config = _troopConfig->GetTroopConfigById(_id, GameItemType::Troop);
    if (!_config)
        co_return;
    _invenData = co_await _invenHelper->GetInventoryData(_id, GameItemType::Troop);
    _icon->SetSprite(_invenData->Icon());
    _name->SetKey(_config->_displayName);
    _maxCap->SetText(fmt::format("Max cap: {}", SquadLimit()));

    _userTroop = _userData->MasterData()._troopData._troopListData.Find(_id);
    // A troop absent from the save keeps its icon, name and cap, but nothing redraws the rest and
    // Enhance ignores presses.
    if (_userTroop)
        WatchSave();
}

void TroopUpgradePanel::WatchSave() {
    _userTroop->_instance.Subscribe(this, [this](int) { ShowSquad(); });
    _userTroop->_instanceUpgradeProgress.Subscribe(this, [this](int) { ShowProgress(); });
    _userTroop->_Level.Subscribe(this, [this](int level) { _lock->SetActive(level <= 0); });
    // Enhance does not look at the balance itself, so this switch is what stops the hold at the
    // last shard.
    _userData->MasterData()
        ._currencyData.GetCurrencyByType(CurrencyType::Hero_share)
        .Subscribe(this, [this](BigDouble shards) { _enhencedBtn->SetHoldActive(shards > 0); });
}

// Each entry is the price of one further soldier after the first, so four entries allow a squad of
// five.
int TroopUpgradePanel::SquadLimit() const {
    return static_cast<int>(_config->_instanceRequire.size()) + 1;
}

bool TroopUpgradePanel::IsFull() const {
    return _userTroop->_instance.Value() >= SquadLimit();
}

// The present squad picks the entry: one soldier reads entry 0, two read entry 1. A full squad has
// no entry left and at() would throw, so callers check IsFull first.
int TroopUpgradePanel::Requirement() const {
    const int soldiers = _userTroop->_instance.Value();
    return soldiers > 0 ? _config->_instanceRequire.at(AsIndex(soldiers - 1)) : 0;
}

void TroopUpgradePanel::ShowSquad() const {
    _numberValue->SetText(fmt::format("{}: <color=yellow>{}</color>/{}",
                                      Localization::Translate("Main/UpgradeTroop/Num"), _userTroop->_instance.Value(),
                                      SquadLimit()));
    // The requirement depends on the number of soldiers, so the bar must be redrawn even if the
    // progress stayed the same.
    ShowProgress();
    _enhencedBtn->SetActive(!IsFull());
    _max->SetActive(IsFull());
}

void TroopUpgradePanel::ShowProgress() const {
    // A full squad shows a full bar, 1 of 1, whatever progress is left over in the save.
    const int progress = IsFull() ? 1 : _userTroop->_instanceUpgradeProgress.Value();
    const int needed = IsFull() ? 1 : Requirement();
    _sliderProgress->SetMaxValue(static_cast<float>(needed));
    _sliderProgress->SetValue(static_cast<float>(progress));
    _progress->SetText(IsFull() ? "MAX" : fmt::format("{}/{}", progress, needed));
}

void TroopUpgradePanel::Enhance() {
    // A squad without soldiers is not recruited yet, and takes no shards.
    if (!_userTroop || IsFull() || _userTroop->_instance.Value() <= 0)
        return;
    _audio->PlayUISound(UISound::UpgradeSound);
    if (_fadeAnim)
        _fadeAnim->SetTrigger("Fade");
    _questMng->UpdateQuestProgress(QuestTriggerType::Enhanced_Troop, 1);

    const Cell<int>& progress = _userTroop->_instanceUpgradeProgress;
    progress.Add(kProgressPerShard);
    _userData->MasterData()._currencyData.AddCurrency(CurrencyType::Hero_share, -1);
    if (progress.Value() <= Requirement())
        return;
    // Taken off before the soldier is added: afterwards Requirement would give the next soldier's
    // price, or throw if the squad had just become full.
    progress.Add(-Requirement());
    _userTroop->_instance.Add(1);
    _tracking->SendEvent(fmt::format("Upgrade_Number_{}_{}", _id, _userTroop->_instance.Value()));
}

void TroopUpgradeGroup::Describe(Type<TroopUpgradeGroup>& type) {
    type.Field("_itemPref", &TroopUpgradeGroup::_itemPref);
    type.Field("_root", &TroopUpgradeGroup::_root);
    type.Inject("_troopMng", &TroopUpgradeGroup::_troopMng);
}

void TroopUpgradeGroup::OnDependenciesReady() {
    for (const auto& troop : _troopMng->AllTroops()) {
        const Ref<TroopUpgradePanel> row = Instantiate(*_itemPref, _root);
        row->GetObject().SetName("Troop_" + troop->_id);
        row->BindData(troop->_id);
        if (troop->_id != kLessonTroop)
            continue;
        // Only the lesson's troop gets tutorial targets, one for the whole row and one for its
        // button.
        row->GetObject().AddComponent<TutorialObject>()->TargetName = "EnhanceTroop_Spear_Layer";
        row->EnhanceBtn()->GetObject().AddComponent<TutorialObject>()->TargetName = "EnhanceTroop_Spear";
    }
}

} // namespace fh

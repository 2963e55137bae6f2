#include "game/screens/home/hud/BattleRewardPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/data/BattleDataMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/features/dungeons/DungeonUIModal.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/home/hud/BattleLevelUI.h"

namespace fh {

namespace {

const RegisterType<BattleRewardPopup, UIModal> kBattleRewardPopup("BattleRewardPopup");

} // namespace

void BattleRewardPopup::Describe(Type<BattleRewardPopup>& type) {
    type.Field("_rewardItemPref", &BattleRewardPopup::_rewardItemPref);
    type.Field("_rewardRoot", &BattleRewardPopup::_rewardRoot);
    type.Field("_textDesc", &BattleRewardPopup::_textDesc);
    type.Field("_close", &BattleRewardPopup::_close);
    type.Inject("_invenHelper", &BattleRewardPopup::_invenHelper);
    type.Inject("_battleData", &BattleRewardPopup::_battleData);
    type.Inject("_homeUI", &BattleRewardPopup::_homeUI);
}

void BattleRewardPopup::OpenMenu(std::shared_ptr<RewardUIData> data) {
    UIModalManager::OpenPopup<BattleRewardPopup>(std::move(data));
}

Task<> BattleRewardPopup::PopulateDataAsync(ScreenData data) {
    co_await WaitUntil([this] { return _ready; });
    for (const Transform* entry : _rewardRoot->Children())
        fh::Destroy(&entry->GetObject());
    _data = std::dynamic_pointer_cast<RewardUIData>(data);
    if (!_data)
        co_return;
    _textDesc->SetText(fmt::format("Win {} - {}", ModeTitle(*_battleData, _data->_mode), _data->_battleIndex + 1));
    for (const auto& [currency, amount] : _data->_reward._CurrencyReward)
        AddEntry(currency, amount);
}

Task<Ref<UIModal>> BattleRewardPopup::CloseAsync() {
    if (const auto shown = std::exchange(_data, nullptr); shown && shown->_closeEvent)
        shown->_closeEvent();
    return UIModal::CloseAsync();
}

void BattleRewardPopup::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    _close->onClick.Add(this, [this] { OnCloseClicked(); });
    _ready = true;
}

void BattleRewardPopup::AddEntry(CurrencyType currency, std::uint64_t amount) const {
    const Transform& entry = GlobalConfig::InstanceObject(*_rewardItemPref, _rewardRoot)->GetTransform();
    entry.Find("ItemIcon")->GetComponent<Image>()->SetSprite(_invenHelper->GetCurrencyIcon(currency));
    entry.Find("Text")->GetComponent<Label>()->SetText(BigString::ToUIString(amount));
}

void BattleRewardPopup::OnCloseClicked() {
    const GameMode mode = _data ? _data->_mode : GameMode::NORMAL_MODE;
    UIModalManager::Close(this);
    if (mode == GameMode::DARK_DRAGON_MODOE)
        _homeUI->OpenDragonRaidMenu();
    else if (mode != GameMode::NORMAL_MODE && !IsWorldScreenOpen())
        _homeUI->OpenDungeon();
}

bool BattleRewardPopup::IsWorldScreenOpen() {
    // The World screen has the same panels as the home dungeon menu, and the player goes back to it.
    const Ref<UIModalManager> screens = UIModalManager::Instance();
    return screens && screens->CheckIfAnyModalPassCondition(
                          [](const UIModal& modal) { return dynamic_cast<const DungeonUIModal*>(&modal) != nullptr; });
}

} // namespace fh

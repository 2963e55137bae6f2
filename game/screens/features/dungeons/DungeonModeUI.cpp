/*
 * Drives one dungeon's panel: level choice, keys, reward preview, and the three ways to play. The
 * save's key counts and number of won levels are observed, and their changes redraw the panel.
 * Level changes all pass through Select, which keeps the level in range before ShowKeys and
 * ShowReward read it. Entering closes the menu and hands over to BattleSimulator, while a sweep
 * pays the reward at once without a battle.
 */
#include "game/screens/features/dungeons/DungeonModeUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/modes/EnemyPowerMng.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/data/BattleDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/hud/BattleLevelUI.h"
#include "game/screens/home/hud/BattleRewardPopup.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

constexpr int kCoveredMs = 900;

struct Keys {
    CurrencyType plain;
    CurrencyType forAds;
};

// Also the list of modes that count as dungeons: EnterDungeonBehind ignores a mode without an
// entry, and a panel's `_mode` must have one.
const OrderedMap<GameMode, Keys> kKeys{
    {GameMode::CASH_DUNGEON_MODE, {CurrencyType::Key_CashMode, CurrencyType::Key_CashMode_Ads}},
    {GameMode::COIN_DUNGEON_MODE, {CurrencyType::Key_CoinMode, CurrencyType::Key_CoinMode_Ads}},
    {GameMode::HERO_SHARE_DUNGEON_MODE, {CurrencyType::Key_ShareMode, CurrencyType::Key_SharenMode_Ads}},
    {GameMode::MAGE_RUNE_MODE, {CurrencyType::Key_MagicRune, CurrencyType::Key_MagicRune_Ads}}};

const RegisterType<DungeonModeUI, ZORBehaviour> kDungeonModeUI("DungeonModeUI");

} // namespace

// The arguments come by value because PlayGameMode does not await this task, so the coroutine
// needs its own copies.
Task<> EnterDungeonBehind(Ref<BattleSimulator> battle, GameMode mode, int level, int holdMs) {
    if (kKeys.Contains(mode))
        co_await battle->ChangeMode(mode, level, holdMs);
}

void DungeonModeUI::Describe(Type<DungeonModeUI>& type) {
    type.Field("_keyIcon", &DungeonModeUI::_keyIcon);
    type.Field("_keyValue", &DungeonModeUI::_keyValue);
    type.Field("_levelValue", &DungeonModeUI::_levelValue);
    type.Field("_adsKeyValue", &DungeonModeUI::_adsKeyValue);
    type.Field("_title", &DungeonModeUI::_title);
    type.Field("_mode", &DungeonModeUI::_mode);
    type.Field("_enter", &DungeonModeUI::_enter);
    type.Field("_ads", &DungeonModeUI::_ads);
    type.Field("_sweep", &DungeonModeUI::_sweep);
    type.Field("leftBtn", &DungeonModeUI::leftBtn);
    type.Field("_rightBtn", &DungeonModeUI::_rightBtn);
    type.Field("_dungeonMenu", &DungeonModeUI::_dungeonMenu);
    type.Field("_rewardRoot", &DungeonModeUI::_rewardRoot);
    type.Inject("_userData", &DungeonModeUI::_userData);
    type.Inject("_enemyAndReward", &DungeonModeUI::_enemyAndReward);
    type.Inject("_invenHelper", &DungeonModeUI::_invenHelper);
    type.Inject("_adsService", &DungeonModeUI::_adsService);
    type.Inject("_battleData", &DungeonModeUI::_battleData);
    type.Inject("_battle", &DungeonModeUI::_battle);
}

void DungeonModeUI::OnDependenciesReady() {
    MasterData& save = _userData->MasterData();
    const Keys keys = kKeys.At(_mode);
    // The three observed values must be in place before the subscriptions, since the handlers read
    // all of them through ShowKeys.
    _keyCurrency = save._currencyData.GetCurrencyByType(keys.plain);
    _adsCurrency = save._currencyData.GetCurrencyByType(keys.forAds);
    _levelsWon = save.HeigestGameMode()[_mode];

    _title->SetText(ModeTitle(*_battleData, _mode));
    _keyIcon->SetSprite(_invenHelper->GetCurrencyIcon(keys.plain));
    _keyCurrency.SubscribeToChanges(this, [this](BigDouble) { ShowKeys(); });
    _adsCurrency.SubscribeToChanges(this, [this](BigDouble) { ShowKeys(); });
    // A new win moves the selection to the first level not yet won: levels count from 0, so 3 wins
    // select level 3, shown as 4.
    _levelsWon.Subscribe(this, [this](int won) { Select(won); });
}

void DungeonModeUI::ZORStart() {
    _enter->onClick.Add(this, [this] { PlayGameMode(_mode, _seletectLevel); });
    _sweep->onClick.Add(this, [this] { SweepBattle(); });
    _ads->onClick.Add(this, [this] { EnterByAds(); });
    leftBtn->onClick.Add(this, [this] { ChangeSelectedLevel(-1); });
    _rightBtn->onClick.Add(this, [this] { ChangeSelectedLevel(1); });
}

void DungeonModeUI::PlayGameMode(GameMode mode, int level) {
    _dungeonMenu->SetActive(false);
    EnterDungeonBehind(_battle, mode, level, kCoveredMs);
}

Task<> DungeonModeUI::EnterByAds() {
    // A skipped or failed advertisement ends here, with the menu still open and no advertisement
    // key spent.
    if (co_await _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_Dungeon) != PlayedAdsState::Completed)
        co_return;
    PlayGameMode(_mode, _seletectLevel);
    _adsCurrency.Add(-1);
}

void DungeonModeUI::SweepBattle() {
    // The second tap of a double tap comes before the popup covers the button.
    if (!_sweepPopup.IsDone())
        return;
    const auto result = std::make_shared<RewardUIData>();
    // The popup gets the same data as for a won battle, though none was fought.
    result->_battleIndex = _seletectLevel;
    result->_reward = _enemyAndReward->GetRewardAtLevel(_seletectLevel, _mode);
    result->_mode = _mode;
    result->_isWin = true;
    // The reward goes into the save here, apart from the popup that displays it.
    for (const auto& [currency, amount] : result->_reward._CurrencyReward)
        _userData->MasterData()._currencyData.AddCurrency(currency, static_cast<double>(amount));
    // As a popup, since the home screen's dungeon menu lies above the screens.
    _sweepPopup = UIModalManager::OpenPopup<BattleRewardPopup>(result);
    // The change runs ShowKeys, which disables the sweep button once the last key is gone.
    _keyCurrency.Add(-1);
}

void DungeonModeUI::ChangeSelectedLevel(int changed) {
    Select(_seletectLevel + changed);
}

void DungeonModeUI::Select(int level) {
    // With 3 levels won the range is 0 to 3: a request for 7 gives 3 and one for -1 gives 0. The
    // highest choice is thus the first level not yet won.
    _seletectLevel = std::max(std::min(level, _levelsWon.Value()), 0);
    _levelValue->SetText(std::to_string(_seletectLevel + 1L));
    ShowKeys();
    ShowReward();
}

// Enter and the advertisement button share one role: the second appears only when no plain key is
// left, and reacts only while advertisement keys remain.
void DungeonModeUI::ShowKeys() const {
    const bool hasKey = _keyCurrency.Value() > 0;
    _keyValue->SetText(_keyCurrency.Value().ToString() + "/2");
    _enter->SetActive(hasKey);
    // Only a level that has been won can be swept: with 3 wins, levels 0 to 2 qualify and level 3
    // has to be fought.
    _sweep->SetInteractable(hasKey && _seletectLevel < _levelsWon.Value());
    _adsKeyValue->SetText(_adsCurrency.Value().ToString() + "/4");
    _ads->SetActive(!hasKey);
    _ads->SetInteractable(_adsCurrency.Value() > 0);
}

void DungeonModeUI::ShowReward() const {
    // Slots are reused, so all are hidden first; otherwise a level with fewer currencies would
    // keep showing slots of the one before.
    for (const Transform* slot : _rewardRoot->Children())
        slot->SetActive(false);
    const BattleReward reward = _enemyAndReward->GetRewardAtLevel(_seletectLevel, _mode);
    int index = 0;
    for (const auto& [currency, amount] : reward._CurrencyReward) {
        // Slots are filled in the order of the reward's entries, so the root needs at least as
        // many children as a reward has currencies.
        const Transform& slot = _rewardRoot->GetChild(index++);
        slot.Find("Icon")->GetComponent<Image>()->SetSprite(_invenHelper->GetCurrencyIcon(currency));
        slot.GetComponentInChildren<Label>()->SetText(BigString::ToUIString(amount));
        slot.SetActive(true);
    }
}

} // namespace fh

/*
 * Connects the home screen to the rest of the game: buttons open screens, cells in the save and
 * the boosts drive small displays, and broker messages open popups or hide the home UI. Setup has
 * two phases: ZORAwake subscribes to messages whose handlers need no injected member, and
 * OnDependenciesReady does the work that reads injected objects. After that everything runs on
 * events. Other code can call the Open methods too, as ShopStall does to open the summon screen
 * for its kind. The cheat methods write straight to the player's data.
 */
#include "game/screens/home/HomeManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/world/FollowCamera.h"
#include "framework/screens/UIModalManager.h"
#include "game/features/rewards/OfflineReward.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/BlessingMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/features/boosts/BlessingUIModal.h"
#include "game/screens/features/quests/DailyQuestUIModal.h"
#include "game/screens/features/raid/DragonRaidUIModal.h"
#include "game/screens/features/rewards/BattlePassUIModal.h"
#include "game/screens/features/rewards/DayLoginUIModal.h"
#include "game/screens/features/rewards/OfflineRewardPopup.h"
#include "game/screens/features/settings/SettingUIModal.h"
#include "game/screens/features/store/StoreUIModal.h"
#include "game/screens/features/summon/SummonUIModal.h"
#include "game/screens/home/collections/DragonUIModal.h"
#include "game/screens/home/collections/SkillUIModal.h"
#include "game/screens/home/hero/HeroesUIModal.h"

#include <fmt/format.h>

namespace fh {
namespace {

constexpr int kAdsForTheDragon = 3;
// Serves both as the total shown after the slash and as the count at which that total turns green.
constexpr int kBoostsCounted = 3;
/// Behind a full screen the camera sees nothing, so the battle costs no drawing.
constexpr float kBlindFarClip = 0.2f;
// Put back when a full screen goes, whatever distance the camera had before it came.
constexpr float kFarClip = 500;

// These amounts are added to the balances, so a second use adds them again; the level, stars and
// stage below are set to fixed values instead.
constexpr std::pair<CurrencyType, int> kCheatGrants[] = {{CurrencyType::Coin, 999'900'000},
                                                         {CurrencyType::Cash, 9'999},
                                                         {CurrencyType::Hero_share, 9'999},
                                                         {CurrencyType::Star_stone, 9'999},
                                                         {CurrencyType::Item_Awaken_Stone, 200}};
constexpr int kCheatHeroLevel = 100;
constexpr int kCheatHeroStars = 5;
constexpr int kCheatStage = 70;

const RegisterType<HomeManager, ZORBehaviour> kHomeManager("HomeManager");
const RegisterType<MainFeatureHandler, ZORBehaviour> kMainFeatureHandler("MainFeatureHandler");
const RegisterType<AutoShowPopupService, Component> kAutoShowPopupService("AutoShowPopupService");

} // namespace

void HomeManager::Describe(Type<HomeManager>& type) {
    type.Field("_HeroBtn", &HomeManager::_HeroBtn);
    type.Field("_dragonBtn", &HomeManager::_dragonBtn);
    type.Field("_magicBtn", &HomeManager::_magicBtn);
    type.Field("_summonBtn", &HomeManager::_summonBtn);
    type.Field("_shopBtn", &HomeManager::_shopBtn);
    type.Field("_missionBtn", &HomeManager::_missionBtn);
    type.Field("_dungeonBtn", &HomeManager::_dungeonBtn);
    type.Field("_powerBtn", &HomeManager::_powerBtn);
    type.Field("_pathBtn", &HomeManager::_pathBtn);
    type.Field("_settingBtn", &HomeManager::_settingBtn);
    type.Field("_boostBtn", &HomeManager::_boostBtn);
    type.Field("_dragonRaidBtn", &HomeManager::_dragonRaidBtn);
    type.Field("_dungeonMenu", &HomeManager::_dungeonMenu);
    type.Field("_powerMenu", &HomeManager::_powerMenu);
    type.Inject("_userData", &HomeManager::_userData);
    type.Inject("_invenHelper", &HomeManager::_invenHelper);
    type.Inject("_boostMng", &HomeManager::_boostMng);
    type.Field("_mainUI", &HomeManager::_mainUI);
    type.Field("_mainCam", &HomeManager::_mainCam);
    type.Field("_dragonAdsBtn", &HomeManager::_dragonAdsBtn);
    type.Field("_dragonAdsPopup", &HomeManager::_dragonAdsPopup);
    type.Field("_boostTxt", &HomeManager::_boostTxt);
    // OpenDailyBonus and the three cheats have no entry in BindButtons; OpenBoostMenu and
    // OpenDungeon are bound there as well as registered here.
    type.Method("OpenDailyBonus", &HomeManager::OpenDailyBonus);
    type.Method("OpenBoostMenu", &HomeManager::OpenBoostMenu);
    type.Method("OpenDungeon", &HomeManager::OpenDungeon);
    type.Method("CheatGem", &HomeManager::CheatGem);
    type.Method("CheatUnlockData", &HomeManager::CheatUnlockData);
    type.Method("UnlockAllConten", &HomeManager::UnlockAllConten);
}

void HomeManager::ZORAwake() {
    // Neither this handler nor the next uses a member of the home screen, so a message that comes
    // before the dependencies are ready can still be served.
    Broker::Subscribe<DailyLoginDue>(this, [](const DailyLoginDue&) { DayLoginUIModal::OpenMenu(); });
    Broker::Subscribe<OfflineEarningsDue>(
        this, [](const OfflineEarningsDue& due) { OfflineRewardPopup::OpenMenu(due._earnings); });
}

void HomeManager::OnDependenciesReady() {
    BindButtons();
    Broker::Subscribe<UIModalStateUpdate>(this, [this](const UIModalStateUpdate& update) { OnScreenChanged(update); });
    // The button stays for 0, 1 and 2 views and goes at the third. It comes back if the count in
    // the save drops below 3 again.
    _userData->MasterData()._dragonAdsData._numOfViewAds.Subscribe(
        this, [this](int views) { _dragonAdsBtn->SetActive(views < kAdsForTheDragon); });
    _boostMng->_totalActived.Subscribe(this, [this](int active) { ShowBoostCount(active); });
    // Registration comes last, so whoever finds the home screen through the context finds it with
    // its buttons and subscriptions in place.
    LocalContext().Register<HomeManager>(this);
}

void HomeManager::BindButtons() {
    _HeroBtn->onClick.Add(this, [this] { OpenHeromenu(0, 0); });
    _settingBtn->onClick.Add(this, [] { SettingUIModal::OpenMenu(); });
    _dragonBtn->onClick.Add(this, [this] { openDragon(0); });
    _magicBtn->onClick.Add(this, [this] { OpenMagicMenu(); });
    // Troop has no hand on the summon screen, so this button opens it without pointing at a card,
    // while a stall that passes Rune has the rune hand switched on.
    _summonBtn->onClick.Add(this, [this] { OpenSummonMenu(GameItemType::Troop); });
    _shopBtn->onClick.Add(this, [] { StoreUIModal::OpenMenu(); });
    _missionBtn->onClick.Add(this, [this] { OpenDailyQuest(); });
    _dungeonBtn->onClick.Add(this, [this] { OpenDungeon(); });
    _powerBtn->onClick.Add(this, [this] { OpenPowerMenu(); });
    _pathBtn->onClick.Add(this, [this] { OpenPathMenu(); });
    // This popup is switched on directly and does not go through UIModalManager.
    _dragonAdsBtn->onClick.Add(this, [this] { _dragonAdsPopup->SetActive(true); });
    _boostBtn->onClick.Add(this, [this] { OpenBoostMenu(); });
    _dragonRaidBtn->onClick.Add(this, [this] { OpenDragonRaidMenu(); });
}

// Only a modal marked IFullScreenModal counts, so a popup such as the summon results leaves the
// home UI on. Closing is passed over, which keeps the UI hidden until a later action reports the
// end of it. Open hides the UI and the remaining actions show it.
void HomeManager::OnScreenChanged(const UIModalStateUpdate& update) {
    if (update.Action == UIModalAction::Closing || !update.Modal.As<IFullScreenModal>())
        return;
    const bool covered = update.Action == UIModalAction::Open;
    _mainUI->SetActive(!covered);
    // The camera object stays on and only its far clip changes, from 500 to 0.2 and back. Without
    // a camera just the UI is switched.
    if (_mainCam)
        _mainCam->SetFarClip(covered ? kBlindFarClip : kFarClip);
}

void HomeManager::ShowBoostCount(int active) {
    // Two active boosts give a green 2 and a red 3; with three active, both numbers are green.
    const std::string_view totalColor = active == kBoostsCounted ? "green" : "red";
    _boostTxt->SetText(
        fmt::format("Boost(<color=green>{}</color>/<color={}>{}</color>", active, totalColor, kBoostsCounted));
}

void HomeManager::OpenHeromenu(int tab, int focusBtn) {
    UIModalManager::OpenMenu<HeroesUIModal>(std::make_shared<HeroUIData>(tab, focusBtn));
}

void HomeManager::OpenSummonMenu(GameItemType itype) {
    // The kind travels in a SummonUIData, which PopulateDataAsync of that screen casts back. Data
    // of another type would open the screen without a hint.
    UIModalManager::OpenMenu<SummonUIModal>(std::make_shared<SummonUIData>(itype));
}

void HomeManager::openDragon(int /*tab*/) {
    UIModalManager::OpenMenu<DragonUIModal>();
}

void HomeManager::OpenMagicMenu() {
    UIModalManager::OpenMenu<SkillUIModal>();
}

// The dungeon and power menus are objects held by the home screen and switched on in place, so
// these two methods pass no data and leave _mainUI and the camera as they are.
void HomeManager::OpenDungeon() {
    _dungeonMenu->SetActive(true);
}

void HomeManager::OpenPowerMenu() {
    _powerMenu->SetActive(true);
}

void HomeManager::OpenDragonRaidMenu() {
    DragonRaidUIModal::OpenMenu();
}

void HomeManager::OpenBoostMenu() {
    BlessingUIModal::OpenMenu();
}

void HomeManager::OpenDailyQuest() {
    DailyQuestUIModal::OpenMenu();
}

void HomeManager::OpenDailyBonus() {
    DayLoginUIModal::OpenMenu();
}

void HomeManager::OpenPathMenu() {
    BattlePassUIModal::OpenMenu();
}

// Runs the whole set: currencies here, then items and hero, then the stage. The two methods it
// calls are registered by name too, so each can be used alone.
void HomeManager::CheatGem() {
    for (const auto& [currency, amount] : kCheatGrants)
        _userData->MasterData()._currencyData.AddCurrency(currency, amount);
    CheatUnlockData();
    UnlockAllConten();
}

void HomeManager::CheatUnlockData() {
    _invenHelper->CheatUnlockData();
    const UserHeroData& hero = _userData->MasterData()._heroData;
    // Level and stars are set inside the cells of the existing record, not by replacing the
    // record, so listeners on those cells stay attached.
    hero._level.Set(kCheatHeroLevel);
    hero._star.Set(kCheatHeroStars);
}

void HomeManager::UnlockAllConten() {
    // The stage is set outright and not raised to a minimum, so a player beyond 70 is moved back
    // to it.
    _userData->MasterData().HeigestState().Set(kCheatStage);
}

void MainFeatureHandler::Describe(Type<MainFeatureHandler>& type) {
    type.Field("_dailyQuest", &MainFeatureHandler::_dailyQuest);
    type.Field("_daiLogin", &MainFeatureHandler::_daiLogin);
    type.Field("_boost", &MainFeatureHandler::_boost);
    type.Field("_setting", &MainFeatureHandler::_setting);
}

} // namespace fh

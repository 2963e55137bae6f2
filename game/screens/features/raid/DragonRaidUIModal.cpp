/*
 * Runs the raid's entrance screen, where a key is spent to start the battle and the standings are
 * shown. Two currency cells drive the labels and buttons, so spending a key redraws them through
 * their subscriptions. StartBattle and StartByAds both end in Enter, which differs only in the
 * cell it is given. Rank and leaderboard come from the cloud by callbacks that can arrive after
 * the screen is gone, so both hold a Ref to the screen and test it before use.
 */
#include "game/screens/features/raid/DragonRaidUIModal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/cloud/CloudService.h"
#include "game/screens/features/raid/LeaderboadUIItem.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

constexpr int kRaidStage = 1;
/// The least time the curtain hides the raid's arena: the dragon comes on just after it rises.
constexpr int kCoveredMs = 900;
// The upper limit of the request; ShowLeaders shows as many rows as there are leaders in the
// answer.
constexpr int kLeadersShown = 100;

const RegisterType<DragonRaidUIModal, UIModal> kDragonRaidUIModal("DragonRaidUIModal");

} // namespace

void DragonRaidUIModal::Describe(Type<DragonRaidUIModal>& type) {
    type.Inject("_dragon3d", &DragonRaidUIModal::_dragon3d);
    type.Field("_EnterBtn", &DragonRaidUIModal::_EnterBtn);
    type.Field("_adsBtn", &DragonRaidUIModal::_adsBtn);
    type.Field("_leaderboardBtn", &DragonRaidUIModal::_leaderboardBtn);
    type.Inject("_battle", &DragonRaidUIModal::_battle);
    type.Inject("_ads", &DragonRaidUIModal::_ads);
    type.Field("_keyValue", &DragonRaidUIModal::_keyValue);
    type.Field("_adsKeyValue", &DragonRaidUIModal::_adsKeyValue);
    type.Field("_ownRow", &DragonRaidUIModal::_ownRow);
    type.Inject("_userData", &DragonRaidUIModal::_userData);
    type.Inject("_cloude", &DragonRaidUIModal::_cloude);
    type.Field("_leaderBoad", &DragonRaidUIModal::_leaderBoad);
    type.Field("_loadingLD", &DragonRaidUIModal::_loadingLD);
    type.Field("_noLeaders", &DragonRaidUIModal::_noLeaders);
    type.Field("_notLoaded", &DragonRaidUIModal::_notLoaded);
    type.Field("_rankUIPref", &DragonRaidUIModal::_rankUIPref);
    type.Field("_rankRoot", &DragonRaidUIModal::_rankRoot);
}

Task<> DragonRaidUIModal::OpenMenu() {
    co_await UIModalManager::OpenMenu<DragonRaidUIModal>();
}

void DragonRaidUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    CurrencyData& currencies = _userData->MasterData()._currencyData;
    _keys = currencies.GetCurrencyByType(CurrencyType::Dragon_Raid_Key);
    // The two entrances replace each other: one key shows "1/4" and the enter button, zero shows
    // "0/4" and the advertisement button.
    _keys.Subscribe(this, [this](BigDouble keys) {
        _keyValue->SetText(keys.ToString() + "/4");
        _EnterBtn->SetActive(keys > 0);
        _adsBtn->SetActive(keys <= 0);
    });
    _adKeys = currencies.GetCurrencyByType(CurrencyType::Dragon_Raid_Key_Ads);
    // This cell only enables the button, while its visibility follows the ordinary keys above.
    // Entering by advertisement therefore takes no ordinary key left and at least one
    // advertisement key.
    _adKeys.Subscribe(this, [this](BigDouble keys) {
        _adsKeyValue->SetText(keys.ToString() + "/4");
        _adsBtn->SetInteractable(keys > 0);
    });
    _leaderboardBtn->onClick.Add(this, [this] { RequestLeaderBoad(); });
    _EnterBtn->onClick.Add(this, [this] { StartBattle(); });
    _adsBtn->onClick.Add(this, [this] { StartByAds(); });
}

Task<> DragonRaidUIModal::PopulateDataAsync(ScreenData /*data*/) {
    // The request answers by callback and is not awaited, so opening the screen does not depend on
    // the cloud's reply.
    GetUserRank();
    return {};
}

Task<> DragonRaidUIModal::OnShow() {
    _dragon3d->OnReceiveData(Character3DShow::kRaidDragon);
    // A board left open at the last visit starts closed again; RequestLeaderBoad opens it.
    _leaderBoad->SetActive(false);
    return UIModal::OnShow();
}

Task<> DragonRaidUIModal::OnHide() {
    _dragon3d->OnReceiveData(Character3DShow::kOff);
    return UIModal::OnHide();
}

void DragonRaidUIModal::StartBattle() {
    Enter(_keys);
}

Task<> DragonRaidUIModal::StartByAds() {
    // An advertisement that does not end as Completed costs no key and starts no battle.
    if (co_await _ads->PlayRewardAdsAsync(RewardAdsPlace::Reward_GameMode) == PlayedAdsState::Completed)
        Enter(_adKeys);
}

void DragonRaidUIModal::Enter(const Cell<BigDouble>& keys) {
    // The cell is a handle to the stored currency, so adding -1 through a const reference still
    // changes the player's balance.
    keys.Add(-1);
    _battle->ChangeMode(GameMode::DARK_DRAGON_MODOE, kRaidStage, kCoveredMs);
    UIModalManager::Close(this);
}

void DragonRaidUIModal::GetUserRank() {
    const MasterData& save = _userData->MasterData();
    // The saved rank fills the row first, so it has something to show until the answer comes, or
    // if none does.
    _ownRow->BindData(save._playerName, save._localDragonRaidRank, save._leaderBoadDragonRaid);
    const auto onRank = [self = Ref(this)](int rank) {
        if (!self)
            return;
        // The new rank is saved as well as shown, which makes it the starting value of the next
        // opening. The save is reached through self because the local reference belongs to a call
        // that may have ended.
        self->_userData->MasterData()._localDragonRaidRank = rank;
        self->_ownRow->ShowRank(rank);
    };
    _cloude->GetPlayerLeaderboardRank(onRank, save._leaderBoadDragonRaid);
}

void DragonRaidUIModal::RequestLeaderBoad() {
    _leaderBoad->SetActive(true);
    _loadingLD->SetActive(true);
    _noLeaders->SetActive(false);
    _notLoaded->SetActive(false);
    _cloude->GetLeaderboardTop(kLeadersShown,
                               [self = Ref(this)](std::optional<std::vector<LeaderboardUserData>> leaders) {
                                   if (self)
                                       self->ShowLeaders(leaders);
                               });
}

void DragonRaidUIModal::ShowLeaders(const std::optional<std::vector<LeaderboardUserData>>& leaders) const {
    _loadingLD->SetActive(false);
    // An absent list and an empty one are different outcomes: the first shows the failure notice,
    // the second the notice for a board without scores.
    _notLoaded->SetActive(!leaders);
    _noLeaders->SetActive(leaders && leaders->empty());
    // Rows are kept and reused between requests. Hiding them all first keeps the tail of a longer
    // earlier list from showing below a shorter new one.
    for (const Transform* row : _rankRoot->Children())
        row->SetActive(false);
    if (!leaders)
        return;
    int rank = 0;
    for (const LeaderboardUserData& leader : *leaders) {
        // Here rank is still the zero-based index of the row. With three rows and five leaders,
        // indices 0 to 2 reuse rows, while 3 and 4 each equal the child count and add one.
        if (rank == _rankRoot->ChildCount())
            Instantiate(*_rankUIPref, _rankRoot);
        const Ref<LeaderboadUIItem> row = _rankRoot->GetChild(rank).GetComponent<LeaderboadUIItem>();
        // The increment turns the index into the place shown, so child 0 gets rank 1, and also
        // moves the loop to the next row.
        row->BindData(leader.Name, ++rank, leader.StageScore);
        row->SetActive(true);
    }
}

} // namespace fh

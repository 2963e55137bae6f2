/*
 * Checks at start whether the player has login days to claim and whether the time away has earned
 * anything, and publishes an event for each. The login check also sets the feature's badge count.
 * The offline check stores the bounded absence in _offlineTime and the coins in _goldR, and
 * DoSummonItem reads both to build the offer, so it must run after that check. Nothing here pays
 * out.
 */
#include "game/features/rewards/OfflineReward.h"

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Sprite.h"
#include "game/battle/modes/EnemyPowerMng.h"
#include "game/data/BattleDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/progression/FeatureNotiService.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/SummonData.h"

namespace fh {
namespace {

const RegisterType<OfflineReward, ZORBehaviour> kOfflineReward("OfflineReward");

constexpr int kLoginPopupStage = 5;
// About 14 minutes; a shorter absence makes no offer.
constexpr double kShortestAbsenceHours = 0.23;
/// Each second away earns this share of the stage's coin value.
constexpr double kCoinSharePerSecond = 0.2;

/// What an hour away earns for each stage reached, within bounds for the whole absence.
struct Earning {
    float perStageHour;
    int least;
    int most;

    // The product is saturated to an int before it is clamped, so a huge value ends at most. Two
    // hours with a highest stage value of 9 make 20 stage hours: cash comes to 700 and is raised
    // to 1000, shares come to 60, awaken stones to 40 and are raised to 50.
    BigDouble For(float stageHours) const { return std::clamp(Saturate(stageHours * perStageHour), least, most); }
};

constexpr Earning kCash{35, 1000, 15000};
constexpr Earning kSharesAndStarStones{3, 50, 5000};
constexpr Earning kAwakenStones{2, 50, 5000};

} // namespace

void OfflineReward::Describe(Type<OfflineReward>& type) {
    type.Field("_unlockLevel", &OfflineReward::_unlockLevel);
    type.Field("_maxOfflineHour", &OfflineReward::_maxOfflineHour);
    type.Field("_baseRewardConfig", &OfflineReward::_baseRewardConfig);
    type.Field("_DailyReward", &OfflineReward::_DailyReward);
    type.Inject("_serverTime", &OfflineReward::_serverTime);
    type.Inject("_userData", &OfflineReward::_userData);
    type.Inject("_summoner", &OfflineReward::_summoner);
    type.Inject("_featureNotiService", &OfflineReward::_featureNotiService);
    type.Inject("_invenHelper", &OfflineReward::_invenHelper);
    type.Inject("_enemyPowerMng", &OfflineReward::_enemyPowerMng);
    type.Inject("_battleData", &OfflineReward::_battleData);
}

void OfflineReward::OnDependenciesReady() {
    CheckDailyLoginReward();
    CheckOfflineReward();
    LocalContext().Register<OfflineReward>(this);
}

// An item day needs its icon sprite under the item's ID plus a suffix. A currency day pays its
// first entry, so an empty list would leave it without a reward.
void OfflineReward::Validate(ContentCheck& check) const {
    for (const fh::DailyReward& day : _DailyReward) {
        if (day._Type == DailyRewardType::Item)
            check.RequireAsset<Sprite>(day.ItemID + "_icon");
        else
            check.Require(!day._currency.empty(), "a currency day of the login track has no currency");
    }
}

int OfflineReward::HighestStage() const {
    return _userData->MasterData().HeigestState().Value();
}

void OfflineReward::CheckDailyLoginReward() {
    const RewardData& track = _userData->MasterData()._rewardData;
    int claimable = 0;
    // Days are numbered from 1, hence the inclusive bound; day 1 is the entry at index 0.
    for (int day = 1; day <= std::ssize(_DailyReward); ++day) {
        if (track.GetDayRewardStatus(day, _serverTime->GetCurrentServerTime()) == RewardState::Claimable)
            ++claimable;
    }
    // The badge is set at any stage, and to 0 when nothing is claimable, which clears an old
    // count. Only the event below waits for kLoginPopupStage.
    _featureNotiService->GetSubcriber(FeatureType::DailyLogin).Set(claimable);
    if (claimable > 0 && HighestStage() >= kLoginPopupStage)
        Broker::Publish(DailyLoginDue{});
}

void OfflineReward::CheckOfflineReward() {
    const float hours = _userData->MasterData()._rewardData.GetOfflineHour(_serverTime->GetCurrentServerTime());
    // The lower bound turns a negative absence into 0, which the next check rejects. The upper
    // bound caps what a long absence can earn.
    _offlineTime = std::clamp(hours, 0.0f, _maxOfflineHour);
    // The saved stage counts from 0 and _unlockLevel from 1: with a level of 10, a saved value of
    // 9 is enough.
    if (_offlineTime < kShortestAbsenceHours || HighestStage() < _unlockLevel - 1)
        return;
    // Hours become seconds here. With 100 coins as the stage's value, two hours earn 100 * 7200 *
    // 0.2 = 144000.
    _goldR = GetStageGold() * _offlineTime * 60 * 60 * kCoinSharePerSecond;
    DoSummonItem();
}

// Scales the mode's base coin reward by the factor of the highest stage. Without a base reward, or
// without coins in it, the result is 0; the other earnings are offered all the same.
BigDouble OfflineReward::GetStageGold() const {
    const float factor = _enemyPowerMng->GetConfigAtLevel(HighestStage(), GameMode::NORMAL_MODE)._rewardValue;
    const auto base = _enemyPowerMng->GetBaseRewardByMode(GameMode::NORMAL_MODE);
    const std::uint64_t* coins = base ? base->_CurrencyReward.Find(CurrencyType::Coin) : nullptr;
    return coins ? static_cast<double>(Saturate<std::uint64_t>(factor * static_cast<float>(*coins))) : 0;
}

Task<> OfflineReward::DoSummonItem() {
    // One is added so that a saved stage of 0 still counts as one stage.
    const float stageHours = _offlineTime * (static_cast<float>(HighestStage()) + 1);
    const auto earnings = std::make_shared<OfflineRewardUIData>();
    earnings->_coin = _goldR;
    earnings->_cash = kCash.For(stageHours);
    earnings->rewards = {{CurrencyType::Hero_share, kSharesAndStarStones.For(stageHours)},
                         {CurrencyType::Star_stone, kSharesAndStarStones.For(stageHours)},
                         {CurrencyType::Item_Awaken_Stone, kAwakenStones.For(stageHours)}};
    // The screen data takes the absence in minutes, so two hours become 120.
    earnings->current = Saturate(_offlineTime * 60);
    // The hold is in place before the event goes out, so a listener already finds it set.
    _userData->HoldQuitSave(true);
    Broker::Publish(OfflineEarningsDue{earnings});
    return {};
}

} // namespace fh

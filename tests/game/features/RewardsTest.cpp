/*
 * Boots saves set to a chosen stage and time away, taps the reward screens as a player would, and
 * compares balances, item cards and badges before and after. The battle is frozen first, so a
 * change in a balance comes from a reward. Many tests claim the same thing again, by a second tap,
 * a direct call or a restart, because a reward must pay once whichever way it is asked for. Popups
 * and ads take time, so a Pass stands between an action and its check.
 */
#include "framework/screens/UIModalManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/features/rewards/FlyingChestMng.h"
#include "game/features/rewards/OfflineReward.h"
#include "game/features/rewards/PathManager.h"
#include "game/features/rewards/PlayTimeReward.h"
#include "game/progression/FeatureNotiService.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/features/rewards/DayLoginUIModal.h"
#include "game/screens/features/rewards/GeneralRewardPopupUIModal.h"
#include "game/screens/features/rewards/OfflineRewardPopup.h"
#include "platform/ads/AdNetwork.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

using enum CurrencyType;

class RewardsTest : public GameTest {
protected:
    /// A player past every lesson, who has just claimed the day's login gift.
    static MasterData SaveAt(int stage) {
        MasterData save;
        save._tutData = LoadSave("late")->_tutData;
        save._GameSesion = 5;
        save.HeigestState().Set(stage);
        // This is the first claim of the save, so tests that claim one more day expect a total of
        // 2. Without it the login popup would come up in tests that are about something else.
        save._rewardData.ClaimDayReward(WallClock::Now());
        return save;
    }

    // Negative hours put the last play time in the future. Some callers want only the time text
    // and pass 0 as the stage.
    static MasterData AwayFor(double hours, int stage) {
        MasterData save = SaveAt(stage);
        save._rewardData._lastPlayTime = (WallClock::Now() + TimeSpan::FromHours(-hours)).ToString();
        return save;
    }

    /// Boots with the battle standing still, so that only rewards change the balances.
    void BootQuietly(const MasterData& save) {
        Boot(save);
        GlobalConfig::BattleSpeed.Set(0);
        Pass(1);
    }

    static int Held(CurrencyType type) { return Save()._currencyData.GetCurrencyByType(type).Value().ToInt(); }
    static int CardsOf(const std::string& id, GameItemType type) {
        return Save()._troopData.GetItemData(id, type)->LevelProgress().Value();
    }
    static int Badge(FeatureType type) { return The<FeatureNotiService>()->GetSubcriber(type).Value(); }

    // An ad that does not complete brings up a notice, which has to be closed before the next tap
    // can reach the screen below. The ending stays set afterwards, so a test that goes on with a
    // plain Tap resets it first.
    void TapForAd(std::string_view button, AdEnding ending) {
        Platform::Get<AdNetwork>().script.ending = ending;
        Tap(button);
        Pass(2);
        if (ending != AdEnding::Completed) {
            Tap("GeneralNotiPopupUIModal/RootUI/Window/Close");
            Pass(1);
        }
    }
};

TEST_F(RewardsTest, OfflineEarningsAreCappedAndPaidOnce) {
    BootQuietly(AwayFor(30, 99));
    ASSERT_TRUE(Sees("OfflineClaim"));
    EXPECT_EQ(TextOf("TimeAway"), "12h 0m");
    const auto popup = The<OfflineRewardPopup>();
    // The 30 hours are cut to 12, which is 43200 seconds, so 8640 stands for one stage gold every
    // five seconds. The expected sum is taken before the claim, while the old balance is still
    // there.
    const BigDouble coins =
        Save()._currencyData.GetCurrencyByType(Coin).Value() + The<OfflineReward>()->GetStageGold() * 8640;
    const int cash = Held(Cash);

    Tap("OfflineClaim");
    // The popup was fetched before the tap so that both ways of claiming can be tried again on it.
    // Neither may add to what the tap paid.
    popup->Claim(1);
    popup->ClaimByAds();
    Pass(7);
    EXPECT_NEAR((Save()._currencyData.GetCurrencyByType(Coin).Value() / coins).ToDouble(), 1, 1e-9);
    EXPECT_EQ(Held(Cash), cash + 15000);
    EXPECT_EQ(Held(Star_stone), 3600);
    EXPECT_FALSE(Sees("OfflineClaim"));

    Restart();
    EXPECT_FALSE(SeesWithin("OfflineClaim", 1));
    EXPECT_EQ(Held(Star_stone), 3600);
}

TEST_F(RewardsTest, OfflineEarningsSurviveAQuitAndDoubleOnlyForACompletedAd) {
    BootQuietly(AwayFor(0.5, 11));
    // The offer was not claimed before this restart, so it has to come back instead of being lost
    // with the session.
    Restart();
    ASSERT_TRUE(SeesWithin("OfflineClaimTwice"));
    Pass(1);
    TapForAd("OfflineClaimTwice", AdEnding::Skipped);
    EXPECT_EQ(Held(Star_stone), 0);

    Platform::Get<AdNetwork>().script.ending.reset();
    Tap("OfflineClaimTwice");
    // The ad is still running here. A plain claim in the meantime must pay nothing, or the player
    // would get the single sum on top of the doubled one.
    The<OfflineRewardPopup>()->Claim(1);
    EXPECT_EQ(Held(Star_stone), 0);
    Pass(8);
    EXPECT_EQ(Held(Star_stone), 100);
    EXPECT_FALSE(Sees("OfflineClaim"));
}

TEST_F(RewardsTest, NothingIsEarnedEarlyBrieflyOrFromADoubtfulTime) {
    BootQuietly(SaveAt(11));
    const std::string longAgo = AwayFor(5, 0)._rewardData._lastPlayTime;
    // In order: a stage too low for earnings, an absence of 12 minutes, a time five hours ahead of
    // the clock, and text that is no time at all. Half an hour at stage 11 does earn in the test
    // above, so the shortest absence that pays lies between 12 and 30 minutes.
    const std::pair<int, std::string> cases[] = {{8, longAgo},
                                                 {11, AwayFor(0.2, 0)._rewardData._lastPlayTime},
                                                 {11, AwayFor(-5, 0)._rewardData._lastPlayTime},
                                                 {11, "yesterday"}};
    for (const auto& [stage, lastPlayed] : cases) {
        Save().HeigestState().Set(stage);
        Save()._rewardData._lastPlayTime = lastPlayed;
        The<OfflineReward>()->CheckOfflineReward();
        EXPECT_FALSE(SeesWithin("OfflineClaim", 0.5)) << stage << " " << lastPlayed;
    }
}

TEST_F(RewardsTest, TheLoginPopupWaitsUnderTheEarningsAndPaysEachDayOnce) {
    MasterData save = AwayFor(25, 11);
    // SaveAt claimed the gift just now, so the claim is moved back 25 hours as well. Otherwise the
    // second day would not be due yet.
    save._rewardData._lastClaim7Day.Set(save._rewardData._lastPlayTime);
    BootQuietly(save);
    EXPECT_EQ(Badge(FeatureType::DailyLogin), 1);
    Tap("OfflineClaim");
    Pass(1);

    const DailyReward gift = The<OfflineReward>()->DailyReward().at(1);
    // Day 1 is already claimed and day 3 is not due, before or after day 2 is taken. Of the five
    // taps only the first on day 2 may pay, which brings the total from 1 to 2.
    for (const char* day : {"LoginDay1", "LoginDay3", "LoginDay2", "LoginDay2", "LoginDay3"})
        Tap(day);
    EXPECT_EQ(Save()._rewardData._totalDayClaimed, 2);
    EXPECT_EQ(CardsOf(gift.ItemID, gift._fixedItemType), gift._numOfItem);
    EXPECT_EQ(Badge(FeatureType::DailyLogin), 0);
}

TEST_F(RewardsTest, ALoginDayIsJudgedByTheSaveNotByWhatIsShown) {
    BootQuietly(SaveAt(11));
    WallClock::Set(WallClock::Now() + TimeSpan::FromHours(25));
    DayLoginUIModal::OpenMenu();
    Pass(1);
    ASSERT_TRUE(Sees("LoginDay2/Claimable"));

    // As another copy of the popup would. This day was never counted on the badge.
    Save()._rewardData.ClaimDayReward(WallClock::Now());
    // The popup still shows the day as claimable, but the save already has it as claimed. The tap
    // must pay nothing, redraw the day, and leave the badge at 0 instead of taking it below.
    Tap("LoginDay2");
    EXPECT_EQ(Save()._rewardData._totalDayClaimed, 2);
    EXPECT_TRUE(Sees("LoginDay2/Claimed"));
    EXPECT_EQ(Badge(FeatureType::DailyLogin), 0);
}

TEST_F(RewardsTest, ThePathPaysEachReachedStepOnceAndThePassColumnOnlyToHolders) {
    BootQuietly(SaveAt(11));
    const int cash = Held(Cash);
    Tap("PathButton");
    Pass(1);
    Tap("PathFree4");
    Tap("PathPass4");
    EXPECT_EQ(Held(Cash), cash + 200);
    Tap("BattlePassUIModal/RootUI/Close");
    Pass(1);
    // Step 4 is taken, but other reached steps are still unclaimed, so the badge stays lit.
    EXPECT_EQ(Badge(FeatureType::Battle_Pass), 1);

    Tap("PathButton");
    Pass(1);
    Tap("PathClaimAll");
    // The 800 includes the 200 that step 4 paid before, so claiming all adds 600 and does not pay
    // that step again.
    EXPECT_EQ(std::pair(Held(Cash), Held(Star_stone)), std::pair(cash + 800, 100));
    Save()._currencyData.AddCurrency(Battle_pass_01, 1);
    Tap("PathClaimAll");
    Tap("PathClaimAll");
    // With the pass held, the first tap pays the pass column for the steps already reached, 1800
    // Cash and 300 Star_stone. The second tap finds nothing left.
    EXPECT_EQ(std::pair(Held(Cash), Held(Star_stone)), std::pair(cash + 800 + 1800, 400));
    const BattlePasReward& special = The<PathManager>()->_stagePathConfig.front();
    EXPECT_EQ(CardsOf(special._specialRewarID, special._specialRType), 10);
    Tap("BattlePassUIModal/RootUI/Close");
    Pass(1);
    EXPECT_EQ(Badge(FeatureType::Battle_Pass), 0);
}

TEST_F(RewardsTest, ThePlayTimeLadderPaysRungByRungAndThenHides) {
    BootQuietly(SaveAt(11));
    const Ref<PlayTimeRewardMng> ladder = The<PlayTimeRewardMng>();
    Tap("PlayTimeButton");
    EXPECT_EQ(ladder->RewardIndex().Value(), 0);
    while (const PlayTimeRewardData* rung = ladder->CurrentRung()) {
        const int before = Held(rung->_reward._type);
        // This leaves 65 seconds, which the caption writes as 1:5, without a leading zero.
        ladder->Timer().Set(rung->_requireValue - 65);
        EXPECT_EQ(TextOf("PlayTimeButton/Caption"), "1:5");
        ladder->Timer().Set(rung->_requireValue + 9999);
        Tap("PlayTimeButton");
        The<PlayTimeItem>()->Claim();
        // The tap has paid this rung, and the direct Claim after it must not pay again or take the
        // next one. An assertion is used because a rung that never pays could keep the loop going
        // for ever.
        ASSERT_EQ(Held(rung->_reward._type), before + AmountOf(rung->_reward).ToInt());
    }
    Pass(2);
    EXPECT_FALSE(Sees("PlayTimeButton"));
}

TEST_F(RewardsTest, AChestPaysWhatItShowedAtTheTapThroughTheInventory) {
    BootQuietly(SaveAt(51));
    const Ref<FlyingChestMng> chest = The<FlyingChestMng>();
    const auto wealth = [] {
        int cards = 0;
        for (const auto* items : {&Save()._troopData._heroItemListData, &Save()._troopData._dragonListData}) {
            for (const auto& [id, item] : *items)
                cards += item._cardNumer.Value();
        }
        for (const auto& [id, skill] : Save()._troopData._skillListData)
            cards += skill._cardNumer.Value();
        return glm::ivec3(Held(Coin), Held(Cash), cards);
    };

    const glm::ivec3 atStart = wealth();
    chest->ShowChets();
    Pass(1);
    TapForAd("ChestClaim", AdEnding::Skipped);
    EXPECT_EQ(wealth(), atStart);

    Platform::Get<AdNetwork>().script.ending.reset();
    for (int round = 0; round < 10; ++round) {
        chest->ShowChets();
        Pass(1);
        const glm::ivec3 before = wealth();
        const float attack = The<PlayerAttribute>()->BonusAttrbute()._atk * The<PlayerAttribute>()->BonusAttrbute()._hp;
        // A bubble with a card count stands for 35 cards. Otherwise the amount tells the two
        // currencies apart: one that starts with x183 is 183000 Coin, and the other is 7600 Cash.
        glm::ivec3 shown(0, 0, 35);
        if (!Sees("CardCount"))
            shown = TextOf("Bubble/Currency/Amount").starts_with("x183") ? glm::ivec3(183000, 0, 0)
                                                                         : glm::ivec3(0, 7600, 0);
        Tap("ChestClaim");
        Pass(1);
        // Another chest is asked for while the ad of the first still runs. The payment must match
        // what was on screen at the tap, not what this call may have drawn.
        chest->ShowChets();
        Pass(7);
        EXPECT_EQ(wealth() - before, shown);
        // Compared only for the first cards won, while the count is still that of the start.
        // Attack and health are multiplied so that a rise in either one shows.
        if (before.z == atStart.z && shown.z > 0)
            EXPECT_GT(The<PlayerAttribute>()->BonusAttrbute()._atk * The<PlayerAttribute>()->BonusAttrbute()._hp,
                      attack);
        Tap("ChestClose");
        Pass(1);
    }
    // Makes sure that at least one of the ten rounds gave cards, since the comparison above would
    // otherwise never have run.
    EXPECT_GT(wealth().z, atStart.z);
}

TEST_F(RewardsTest, ADismissedChestDoesNotTakeTheNextOneWithIt) {
    BootQuietly(SaveAt(11));
    const Ref<FlyingChestMng> chest = The<FlyingChestMng>();
    chest->ShowChets();
    const double shownAt = Time::Now();
    ASSERT_TRUE(PassUntil([] { return !Sees("ChestClaim") && !Sees("ChestOffer"); }, 60));
    const double stay = Time::Now() - shownAt;

    chest->ShowChets();
    Pass(5);
    chest->Close();
    Pass(0.6);
    chest->Close();
    Pass(0.3);
    chest->ShowChets();
    // The first chest of this part was opened 5 + 0.6 + 0.3 = 5.9 seconds before the new one. A
    // timer left over from it would end at stay - 5.9, before this point, while the new chest's
    // own time has 2 seconds to go.
    Pass(stay - 2);
    EXPECT_TRUE(Sees("ChestClaim"));
}

TEST_F(RewardsTest, TheThirdCompletedAdGivesTheDragonOnce) {
    BootQuietly(SaveAt(11));
    Tap("DragonAdsButton");
    Pass(1);
    TapForAd("WatchForDragon", AdEnding::Skipped);
    EXPECT_TRUE(Sees(Reading("Watch (0/3)")));
    // The third completed ad gives the card, and the fourth must not give another.
    for (const int cards : {0, 0, 1, 1}) {
        TapForAd("WatchForDragon", AdEnding::Completed);
        EXPECT_EQ(CardsOf("Epic1_Duskwing", GameItemType::Dragon), cards);
    }
    EXPECT_TRUE(Sees(Reading("Claimed")));
}

TEST_F(RewardsTest, MilestonesOpenSlotsAndWaitForOpenScreens) {
    BootQuietly(SaveAt(6));
    const SlotData& bowSlot = Save()._heroData.GetHeroEquipmentSlot(HeroItemType::WEAPON_Bow);
    EXPECT_EQ(bowSlot._state.Value(), SlotState::LOCKED);
    Tap("PathButton");
    Pass(1);
    Save().HeigestState().Set(7);
    EXPECT_FALSE(SeesWithin("LoginDay1", 4));
    Tap("BattlePassUIModal/RootUI/Close");
    EXPECT_TRUE(SeesWithin("LoginDay1", 3));
    EXPECT_TRUE(SeesWithin(Reading("7 Day Login Bonus"), 1));

    Save().HeigestState().Set(28);
    Save().HeigestState().Set(29);
    EXPECT_EQ(bowSlot._state.Value(), SlotState::AVAILABLE);
    EXPECT_EQ(CardsOf("Common_Reinforced_Chainmail__Bow", GameItemType::HeroItem), 1);

    Save().HeigestState().Set(45);
    Save().HeigestState().Set(105);
    // Two more stages were passed while a popup was open. Once it is closed one request to rate
    // appears, and closing that must not bring up a second.
    UIModalManager::CloseTop();
    EXPECT_TRUE(SeesWithin("RateButton", 3));
    UIModalManager::CloseTop();
    Pass(1);
    EXPECT_FALSE(Sees("RateButton"));
    Save().HeigestState().Set(135);
    EXPECT_FALSE(SeesWithin("RateButton", 3));
}

TEST_F(RewardsTest, TheGeneralPopupRevealsItsCardsAndPaysOnlyItsCurrencies) {
    BootQuietly(SaveAt(11));
    const auto batch = std::make_shared<RewardGeneralUIData>();
    for (const char* id : {"FireBallTiny", "WarCry"})
        batch->_data.push_back(
            The<InventoryHelper>()->GetInventoryData(id, GameItemType::Skill, 4).Result().As<GeneralInventoryUIData>());
    batch->rewards = {{Star_stone, 30}};
    for (const int total : {30, 60}) {
        GeneralRewardPopupUIModal::OpenMenu(batch);
        Pass(1);
        EXPECT_TRUE(Sees("Cards/Card2"));
        EXPECT_FALSE(Sees("Cards/Card3"));
        Tap("RewardClaim");
        The<GeneralRewardPopupUIModal>()->Claim(1);
        Pass(1);
        EXPECT_EQ(Held(Star_stone), total);
    }
    // The cards are only shown: giving them is left to whoever opens the popup. The currencies are
    // paid by the popup itself, 30 for each opening.
    EXPECT_EQ(CardsOf("WarCry", GameItemType::Skill), 0);
}

} // namespace
} // namespace fh

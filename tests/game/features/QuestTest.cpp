/*
 * Takes the quest chain, the daily quests, the key refill and the badges through claims, restarts
 * and changes of day. Each test starts a save first, drives the manager by its calls, broker
 * messages or the clock, and reads the outcome from the save, the wallet and the badges. What must
 * outlast a session is read again after a Restart.
 */
#include "engine/ui/Label.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/services/ads/AdsTypes.h"
#include "tests/game/progression/ProgressionTest.h"

namespace fh {
namespace {

using enum CurrencyType;
using enum QuestTriggerType;

class QuestTest : public ProgressionTest {
protected:
    static Ref<GameQuestManager> Quests() { return The<GameQuestManager>(); }
    static QuestProgress& Current() { return Save()._questData.CurrentSequentialQuest; }
    static QuestState DailyState(std::size_t index) {
        return Save()._questData.DailyQuest.Quest.at(index)->State.Value();
    }
    static bool CanClaim() {
        int progress = 0;
        return Quests()->IsQuestClaimAble(*Quests()->GetSequenceQuest(Current().QuestID.Value()), Current(), progress);
    }
};

TEST_F(QuestTest, TheChainCountsItsOwnProgressTheTallyOrTheHighestStage) {
    MasterData save;
    save._questData.QuestDataProgress = {{Kill_Enemy, 50}, {Summon_Skill, 5}};
    Start(save);
    // The 50 kills already in the tally do not help: the first quest counts only what is done
    // while it is open.
    EXPECT_FALSE(CanClaim());
    Quests()->UpdateQuestProgress(Kill_Enemy, 2);
    EXPECT_TRUE(CanClaim());

    Quests()->ClaimSequentialQuest();
    EXPECT_EQ(Held(Star_stone), 10);
    // No progress was reported since the claim, so it is the saved tally that makes the next quest
    // claimable at once.
    EXPECT_TRUE(CanClaim());

    Quests()->ClaimSequentialQuest();
    Quests()->UpdateQuestProgress(Win_Stage, 12);
    EXPECT_FALSE(CanClaim());
    Save().HeigestState().Set(12);
    EXPECT_TRUE(CanClaim());
}

TEST_F(QuestTest, ASaveWhosePlaceInTheChainNowHoldsAnotherQuestOpensThatQuest) {
    MasterData save;
    save._questData.ActiveCurrentSequentialQuest(0, Summon_Skill);
    save._questData.CurrentSequentialQuest.Progress.Set(1);
    Start(save);
    // The save has Summon_Skill at ID 0 where the chain has Kill_Enemy, so the place is kept and
    // the old progress of 1 is dropped.
    EXPECT_EQ(Current().QuestType, Kill_Enemy);
    EXPECT_EQ(Current().Progress.Value(), 0);
    Quests()->UpdateQuestProgress(Summon_Skill, 5);
    EXPECT_FALSE(CanClaim());
    Quests()->UpdateQuestProgress(Kill_Enemy, 2);
    EXPECT_TRUE(CanClaim());
}

TEST_F(QuestTest, TheLastQuestPaysOnceAcrossRestarts) {
    Start();
    // One claim more than the three quests there are. The first pays 10 and all three together 70,
    // so neither the fourth claim nor the one after the restart may add anything.
    for (int claim = 0; claim < 4; ++claim)
        Quests()->ClaimSequentialQuest();
    EXPECT_FALSE(Quests()->SequentialQuestAvailable.Value());

    Restart();
    EXPECT_FALSE(Quests()->SequentialQuestAvailable.Value());
    Quests()->ClaimSequentialQuest();
    EXPECT_EQ(Held(Star_stone), 70);

    // As if the chain had ended one quest earlier and grown since.
    Current().QuestID.Set(1);
    Restart();
    EXPECT_EQ(Current().QuestID.Value(), 2);
    EXPECT_EQ(Current().State.Value(), QuestState::Open);
}

TEST_F(QuestTest, ADailyQuestPaysOnceAndComesBackOnTheNextDay) {
    Start();
    EXPECT_EQ(DailyState(0), QuestState::Claimable);
    Broker::Publish(MessageAdsShowed{});
    Broker::Publish(MessageAdsShowed{});
    EXPECT_EQ(Badge(FeatureType::DailyQuest), 2);
    for (const int id : {0, 1, 1, 99})
        Quests()->ClaimDailyQuest(id);
    EXPECT_EQ(Held(Star_stone), 6);
    EXPECT_FALSE(Save()._questData.DailyQuest.notification.Value());

    Restart(TimeSpan::FromHours(1));
    EXPECT_EQ(DailyState(1), QuestState::Claimed);
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(DailyState(0), QuestState::Claimable);
    EXPECT_EQ(DailyState(1), QuestState::Open);
    EXPECT_EQ(Save()._questData.DailyQuest.point.Value(), 1);
}

TEST_F(QuestTest, TheWeekWithoutAdsCountsEachNewDayOnceAndOnlyWhileHeld) {
    Start();
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(Save()._noAds7Day_count, 0);
    Wallet(No_ads_7day).Set(1);
    // The restart after 0 days falls on a day already counted, so three restarts make 2.
    for (const double days : {1, 0, 1})
        Restart(TimeSpan::FromDays(days));
    EXPECT_EQ(Save()._noAds7Day_count, 2);
}

TEST_F(QuestTest, TheRefillTopsUpOnceADayAndTakesNothingAway) {
    Start();
    Wallet(Key_CoinMode).Set(1);
    Wallet(Key_CashMode).Set(5);
    FrameLoop::SetFocused(false);
    EXPECT_EQ(Held(Key_CoinMode), 1);

    // The clock moves on while the game is out of focus, so the refill has to come with the return
    // of focus: 1 key becomes 2, while the 5 of the other kind are not cut down.
    WallClock::Set(WallClock::Now() + TimeSpan::FromDays(1));
    FrameLoop::SetFocused(true);
    EXPECT_EQ(Held(Key_CoinMode), 2);
    EXPECT_EQ(Held(Key_CashMode), 5);
}

TEST_F(QuestTest, EachKindOfTextFillsItsOwnPlaceholder) {
    Start();
    EXPECT_EQ(Quests()->GetQuestDescription(Win_Stage, 12), "Stage 12");
    EXPECT_EQ(Quests()->GetQuestDescription(Win_Cash_Dungeon, 3), "Floor 3");
    // The level shown is one above the value passed in.
    EXPECT_EQ(Quests()->GetQuestDescription(LevelUpHero_toLvl, 5), "Level 6");
}

TEST_F(QuestTest, AuthoringAppendsAGeneratedRoundAndKeepsTheLoadedRewards) {
    Start();
    Quests()->SaveData();
    Pass(2.1);
    std::vector<QuestConfig> written;
    FromJson(Platform::Get<Files>().Read("SequenQuest.bd").value(), written);
    // Three loaded quests and a round of 12, with IDs that run from 0, so the last is 14.
    ASSERT_EQ(written.size(), 3u + 12);
    EXPECT_EQ(written.front().CompletedRewards.At(Star_stone), 10);
    EXPECT_EQ(written.back().Id, 14);
    EXPECT_EQ(written.back().CompletedRewards.At(Cash), 100);
}

TEST_F(QuestTest, BadgesFollowTheCurrenciesAndTheStagesThatOpenThem) {
    Start();
    Save().HeigestState().Set(34);
    for (const auto& [key, count] :
         {std::pair{Key_CoinMode, 2.5}, {Key_CashMode, 1.5}, {Key_ShareMode, 0}, {Key_MagicRune, 7}})
        Wallet(key).Set(count);
    // Each balance is rounded down before the sum: 2 + 1 + 0 = 3, where adding first would give 4.
    // The 7 rune keys count only from stage 35.
    EXPECT_EQ(Badge(FeatureType::Dungeon), 3);
    Save().HeigestState().Set(35);
    Wallet(Key_MagicRune).Set(3);
    EXPECT_EQ(Badge(FeatureType::Dungeon), 6);

    // The widget woke before the service was there.
    const Ref<Label> count = GameObject::Find("Count")->GetComponent<Label>();
    Wallet(Cash).Set(500);
    Wallet(Hero_share).Set(5);
    EXPECT_EQ(count->GetText(), "2");
    EXPECT_TRUE(GameObject::Find("Dot"));
    Wallet(Cash).Set(499);
    Wallet(Hero_share).Set(4);
    EXPECT_EQ(count->GetText(), "0");
    EXPECT_FALSE(GameObject::Find("Dot"));
}

} // namespace
} // namespace fh

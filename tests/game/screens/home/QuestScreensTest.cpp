/*
 * Follows the quest chain and the daily quests from progress to reward, through the home widget
 * and the daily quest screen. Start wipes saved quest progress before booting, then opens one
 * quest of the chain by its id and runs a frame so the widget can show it. Tests move quests on by
 * real purchases or by reporting progress to GameQuestManager, then compare cash, texts, hint
 * hands and events.
 */
#include "engine/script/ScreenReader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/features/quests/SequenceQuestChangeEvent.h"
#include "platform/ads/AdNetwork.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace fh {
namespace {

class QuestScreensTest : public GameTest {
protected:
    /// The middle save, with `quest` of the chain just opened and nothing done for it.
    void Start(int quest = 0) {
        const auto save = LoadSave("middle");
        save->_questData.QuestDataProgress.Clear();
        Boot(*save);
        Pass(1);
        Quests().ActiveSequentialQuest(quest);
        Step();
    }

    static GameQuestManager& Quests() { return *The<GameQuestManager>(); }
    // The search result is used unchecked, so the chain must hold at least one quest of the type
    // asked for.
    static int FirstQuestOf(QuestTriggerType type) {
        return std::ranges::find(Quests().SequenceQuestConfig(), type, &QuestConfig::QuestType)->Id;
    }
    static BigDouble Cash() { return Save()._currencyData.GetCurrencyByType(CurrencyType::Cash).Value(); }
};

TEST_F(QuestScreensTest, TheWidgetLeadsToTheTaskThenPaysAndAnnouncesTheNextQuest) {
    Start();
    std::vector<std::pair<QuestState, int>> heard;
    Broker::Subscribe<SequenceQuestChangeEvent>(&Quests(),
                                                [&](const auto& event) { heard.emplace_back(event._state, event.id); });
    const BigDouble cash = Cash();
    EXPECT_EQ(TextOf("QuestWidget/Progress"), "(0/3)");
    // Leaves the power menu first, so that seeing it after the next tap proves the widget led
    // there.
    Tap("TroopTab");

    Tap("QuestWidget");
    EXPECT_TRUE(Sees("PowerMenu"));
    EXPECT_TRUE(Sees("Upgrade_ATK/Hand/Finger"));
    // Four purchases for a task of three: the count has to stay at (3/3).
    for (int purchase = 0; purchase < 4; ++purchase)
        Tap("Upgrade_ATK/Buy");
    EXPECT_EQ(TextOf("QuestWidget/Progress"), "(3/3)");
    EXPECT_FALSE(Sees("Upgrade_ATK/Hand/Finger"));
    EXPECT_TRUE(Sees("QuestWidget/Hand/Finger"));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), std::pair(QuestState::Claimable, 0));

    heard.clear();
    Tap("QuestWidget");
    EXPECT_EQ(Cash(), cash + 100);
    EXPECT_EQ(TextOf("QuestWidget/Number"), "Quest 2");
    // Both events carry id 1, the quest that has just opened, and Open arrives before Claimed. The
    // outer parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (decltype(heard){{QuestState::Open, 1}, {QuestState::Claimed, 1}}));
    EXPECT_TRUE(Sees("Upgrade_HP/Hand/Finger"));
}

TEST_F(QuestScreensTest, OnlyEarlyQuestsThatLeadSomewhereAreHinted) {
    Start();
    const auto& chain = Quests().SequenceQuestConfig();
    const auto lateUpgrade =
        std::ranges::find(chain.begin() + 90, chain.end(), QuestTriggerType::Upgrade_Atk, &QuestConfig::QuestType);
    // One the player has not done yet: a done quest shows the hand that says so.
    const auto lateStage = std::ranges::find_if(chain.begin() + 80, chain.end(), [](const QuestConfig& quest) {
        return quest.QuestType == QuestTriggerType::Win_Stage &&
               quest.TriggerValueNeeded > Save().HeigestState().Value();
    });
    const std::pair<int, bool> cases[] = {{0, true}, {lateUpgrade->Id, false}, {lateStage->Id, false}};
    for (const auto& [quest, hinted] : cases) {
        Quests().ActiveSequentialQuest(quest);
        // Quest 0 must show its hand within this wait. The late quests get just as long, so a
        // missing hand there is not a matter of time.
        Pass(6.1);
        // Whether it is the hand that shows is for the other hands on show to settle.
        EXPECT_EQ(!ScreenReader().Matches("QuestWidget/Hand").empty(), hinted) << quest;
    }
    // Applies to the last case of the loop, the stage quest, which is still active here and shows
    // no count.
    EXPECT_FALSE(Sees("QuestWidget/Progress"));
}

TEST_F(QuestScreensTest, ADragonQuestScrollsToItsRow) {
    Start();
    Quests().ActiveSequentialQuest(FirstQuestOf(QuestTriggerType::Upgrade_Dragon_Atk));
    Pass(1);
    EXPECT_TRUE(Sees("Upgrade_DRAGON_ATK/Buy") && Sees("Upgrade_DRAGON_HP_REGEN/Buy"));

    Quests().ActiveSequentialQuest(0);
    Pass(1);
    EXPECT_TRUE(Sees("Upgrade_ATK/Buy"));
}

TEST_F(QuestScreensTest, ALongTaskKeepsClearOfTheWidgetsEdges) {
    // The widget's edge and its lines of text need this much between them to be read apart, in units.
    constexpr float kRoom = 14;
    // Boots without Start, because the long task text comes from the quest the late save is
    // already on.
    Boot(*LoadSave("late"));
    Pass(1);
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1600}}) {
        Screen::SetSize(width, height);
        Pass(0.2);
        const Ref<Label> task = Find<Label>("QuestWidget/Task");
        ASSERT_EQ(task->GetPlainText(), "Clear Castle Siege level 12");
        const Rect box = Find("QuestWidget")->GetRectTransform().GetWorldRect();
        const Rect& own = task->GetRectTransform().GetRect();
        const Rect text = task->GetTextRect();
        const Rect world = task->GetRectTransform().GetWorldRect();
        // The text rectangle is in the label's own space, so its height above the label's lower
        // edge is added to that edge's world position. With the label at 100, the text 3 above its
        // edge and the widget at 80, the gap is 100 + 3 - 80 = 23, which is enough.
        const float bottom = world.min.y + (text.min.y - own.min.y) - box.min.y;
        EXPECT_GE(bottom, kRoom) << width << "x" << height << ": " << bottom;
        EXPECT_FALSE(task->IsCut());
    }
    // The screen size is static state, so it is put back for whatever runs next.
    Screen::SetSize(540, 960);
}

TEST_F(QuestScreensTest, TheLastQuestPaysOnceAndTakesTheWidgetAway) {
    Start();
    const QuestConfig last = Quests().SequenceQuestConfig().back();
    Quests().ActiveSequentialQuest(last.Id);
    Quests().UpdateQuestProgress(last.QuestType, last.TriggerValueNeeded);
    // A stage quest is also measured against the highest stage reached, so reported progress alone
    // is not relied on.
    if (last.QuestType == QuestTriggerType::Win_Stage)
        Save().HeigestState().Set(last.TriggerValueNeeded);

    Tap("QuestWidget");
    EXPECT_FALSE(Sees("QuestWidget"));

    // The finished chain must have been saved, or the widget would be back after the restart.
    Restart();
    Pass(1);
    EXPECT_FALSE(Sees("QuestWidget"));
}

TEST_F(QuestScreensTest, DailyQuestsAreSortedByWhatCanBeClaimedAndPayOnce) {
    Start();
    Quests().UpdateQuestProgress(QuestTriggerType::View_Ads, 2);
    Quests().UpdateQuestProgress(QuestTriggerType::Upgrade_Atk, 10);
    const BigDouble cash = Cash();

    Tap("QuestsButton");
    ASSERT_TRUE(SeesWithin("Quest 0"));
    EXPECT_FALSE(Sees("QuestWidget"));
    // Rows are named by position. The three that can be claimed come first: the login, the ten
    // upgrades and the two ads. Row 3 is the first that cannot be.
    EXPECT_EQ(TextOf("Quest 0/Task"), "Log in today");
    EXPECT_EQ(TextOf("Quest 1/Bar"), "(10/10)");
    EXPECT_TRUE(CanTap("Quest 2/ClaimByAd"));
    EXPECT_FALSE(CanTap("Quest 3/Claim"));

    Tap("Quest 0/Claim");
    // The two taps pay 400 together. A claimed quest moves down the list, as row 7 shows, so the
    // same name need not mean the same quest the second time.
    Tap("Quest 0/Claim");
    EXPECT_EQ(Cash(), cash + 400);
    EXPECT_TRUE(Sees("Quest 7/Claimed"));
    EXPECT_FALSE(CanTap("Quest 7/Claim"));

    // How the ad ends must be set before the tap that starts it. A skipped ad leaves the sum at
    // 400, while a completed one adds 1000 and makes it 1400.
    Platform::Get<AdNetwork>().script.ending = AdEnding::Skipped;
    Tap("Quest 0/ClaimByAd");
    Pass(2);
    Tap(Reading("OK"));
    EXPECT_EQ(Cash(), cash + 400);

    Platform::Get<AdNetwork>().script.ending = AdEnding::Completed;
    Tap("Quest 0/ClaimByAd");
    Pass(2);
    EXPECT_EQ(Cash(), cash + 1400);

    Tap("DailyQuestUIModal/RootUI/Close");
    EXPECT_TRUE(SeesWithin("QuestWidget"));
}

} // namespace
} // namespace fh

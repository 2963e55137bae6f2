/*
 * Runs tutorial lessons from the stages and quest events that start them, and answers each step as
 * a player would, by pressing where the hand points or on the OK button. Some tests play the
 * game's own chapters; others replace them with short ones built here, so that one case can be
 * seen alone. What they guard is the state a lesson borrows: the battle's pause, and the control
 * lifted above the screen, must both be given back however the lesson ends.
 */
#include "engine/scene/Scenes.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Screen.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/features/quests/SequenceQuestChangeEvent.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/progression/TutorialChanged.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class TutorialTest : public GameTest {
protected:
    static bool IsPaused() { return GlobalConfig::BattleSpeed.Value() == 0; }

    /// Does what the next step asks; false when no lesson runs.
    bool DoStep() {
        const auto isAsked = [] { return The<TutorialMng>()->HandTarget() || CanTap("TutorialOk"); };
        // The wait ends when a step asks for something or when the lesson is over, so the state is
        // read once more to tell which it was. Five seconds without either also count as a
        // failure.
        if (!PassUntil([&] { return !TutorialMng::IsRunning() || isAsked(); }, 5) || !TutorialMng::IsRunning())
            return false;
        Pass(0.3);
        const Ref<RectTransform> target = The<TutorialMng>()->HandTarget();
        // The press goes to a point on the screen, not to the button's handler. When no hand is
        // shown, the step must be waiting for OK.
        player.Press(ScreenReader::CenterOf(target ? target->GetObject() : *Find("TutorialOk")));
        return true;
    }

    /// A player past every lesson, whose manager is given these chapters instead.
    void StartWith(std::vector<ChapterData> chapters) {
        Boot(*LoadSave("middle"));
        Pass(1);
        The<TutorialMng>()->_tutConfig = std::move(chapters);
    }

    static StepData Chat() {
        return {._isShowChat = true,
                ._chatContent = "Hello",
                ._completeType = CompleteType::Click_On_Chat,
                .isShowOk = true};
    }
    // One number serves as the chapter's ID, the quest that starts it and part of its name.
    // CompleteQuest with the same number therefore starts it, and the finished list holds it as
    // Quest900, for example.
    static ChapterData OnQuest(int id, std::vector<StepData> steps) {
        return {._name = fmt::format("Quest{}", id),
                ._id = id,
                ._startType = StartType::Quest_Completed,
                ._startValue = id,
                ._isPauseGame = true,
                ._steps = std::move(steps)};
    }
    static void CompleteQuest(int id) { Broker::Publish(SequenceQuestChangeEvent{QuestState::Claimable, id}); }
};

TEST_F(TutorialTest, EveryLessonIsCompletedByFollowingTheHand) {
    Boot();
    for (const ChapterData& chapter : The<TutorialMng>()->_tutConfig) {
        SCOPED_TRACE(chapter._name);
        Save().HeigestState().Set(chapter._startValue);
        Pass(1);
        // The same stages bring the login bonus and the request for a review.
        if (CanTap("Close"))
            Tap("Close");
        std::size_t steps = 0;
        // The bound allows one step more than the chapter has: with 4 steps the count can reach 5.
        // A lesson that runs too long then fails the comparison instead of looping for ever.
        while (steps <= chapter._steps.size() && DoStep())
            ++steps;
        EXPECT_EQ(steps, chapter._steps.size());
        EXPECT_FALSE(IsPaused());
        UIModalManager::CloseTop();
    }
    int slot = 0;
    EXPECT_TRUE(Save()._troopData.IsItemEqiped("FireBallTiny", slot, GameItemType::Skill));
    EXPECT_TRUE(Save()._troopData.IsItemEqiped("UnCommon1_Verdantscale", slot, GameItemType::Dragon));
    EXPECT_TRUE(Save()._troopData.IsItemEqiped("common_atk", slot, GameItemType::Rune));
    EXPECT_TRUE(Save()._heroData.IsItemEqiped("Common_Leather_Set_spear", slot));
}

TEST_F(TutorialTest, ACrashInALessonLeavesTheGameRunningWithEnemies) {
    Boot();
    Pass(1);
    ASSERT_TRUE(DoStep());
    CrashAndRestart();
    EXPECT_FALSE(TutorialMng::IsRunning());
    // Stage 1 can be won only if enemies still come after the crash, which makes this wait the
    // proof that the battle goes on.
    ASSERT_TRUE(PassUntil([] { return Save().HeigestState().Value() == 1; }, 120));
    ASSERT_TRUE(DoStep());
    ASSERT_TRUE(IsPaused());
    CrashAndRestart();
    Pass(3);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(TutorialTest, StepsThatNothingCanCompleteArePassedOver) {
    const auto pointingAt = [](std::string name) {
        return StepData{.isShowBlockBG = true,
                        ._targetObject = name,
                        ._highlightObject = name,
                        ._completeType = CompleteType::Click_On_Target};
    };
    // The first three steps can never be completed: a target that does not exist, a step with no
    // way to complete, and a delay with no time given. The hand must get past them to the fourth.
    StartWith({OnQuest(900, {pointingAt("Nowhere"),
                             {._completeType = CompleteType::None},
                             {._completeType = CompleteType::Delay},
                             pointingAt("Summon")})});
    const std::string path = Find("SummonButton")->GetPath();
    CompleteQuest(900);
    ASSERT_TRUE(PassUntil([] { return The<TutorialMng>()->HandTarget().Get() != nullptr; }, 5));
    EXPECT_TRUE(IsPaused());
    // The lesson covers the rest of the screen, so only the lifted control can be tapped.
    EXPECT_FALSE(CanTap("HeroButton"));

    // The target's screen goes while the step waits.
    const Ref<GameObject> home = Find("MainUI");
    home->SetActive(false);
    Pass(1);
    EXPECT_FALSE(TutorialMng::IsRunning());
    EXPECT_FALSE(IsPaused());
    home->SetActive(true);
    // Lifting moves the button to another parent. The same path as before shows that it went back
    // to its own, although its screen was hidden at the time.
    EXPECT_EQ(Find("SummonButton")->GetPath(), path);
}

TEST_F(TutorialTest, ALiftedControlFollowsItsPlaceWhenTheWindowIsResized) {
    StartWith({OnQuest(900, {{.isShowBlockBG = true,
                              ._targetObject = "Summon",
                              ._highlightObject = "Summon",
                              ._completeType = CompleteType::Click_On_Target}})});
    const RectTransform& button = Find("SummonButton")->GetRectTransform();
    // The lifted button may pulse, so its centre is what is compared, in canvas units.
    const auto centre = [&] { return button.GetWorldRect().Center(); };
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1; };
    const Vec2 resting = centre();
    CompleteQuest(900);
    ASSERT_TRUE(PassUntil([] { return The<TutorialMng>()->HandTarget().Get() != nullptr; }, 5));
    // The lifted button hangs under the lesson's focus object, no longer under its row, so the
    // row's layout does not move it when the window changes.
    ASSERT_TRUE(button.IsChildOf(*The<TutorialMng>()->GetFocus()));
    EXPECT_TRUE(near(centre(), resting));

    // A taller screen keeps the row as far from the bottom, and the lifted button must stay with it.
    Screen::SetSize(720, 1600);
    Pass(0.2);
    const Vec2 lifted = centre();
    EXPECT_TRUE(near(lifted, resting)) << lifted.x << " " << lifted.y;
    Tap("SummonButton");
    Pass(0.5);
    ASSERT_FALSE(button.IsChildOf(*The<TutorialMng>()->GetFocus()));
    // Handing the button back must not make it jump: it stays where the lifted one was drawn, in
    // the resized window.
    EXPECT_TRUE(near(centre(), lifted));
    Screen::SetSize(540, 960);
}

TEST_F(TutorialTest, AControlTappedOutOfALessonGoesBackAtItsOwnSize) {
    StartWith({OnQuest(900, {{.isShowBlockBG = true,
                              ._targetObject = "Summon",
                              ._highlightObject = "Summon",
                              ._completeType = CompleteType::Click_On_Target}})});
    const RectTransform& button = Find("SummonButton")->GetRectTransform();
    // The size is taken before the lift, because later it may include the pulse or the dip of the
    // tap.
    const Vec2 resting = button.GetWorldRect().Size();
    CompleteQuest(900);
    ASSERT_TRUE(PassUntil([] { return The<TutorialMng>()->HandTarget().Get() != nullptr; }, 5));
    // The tap's dip is still under way when the lesson hands the button back.
    Tap("SummonButton");
    Pass(1);
    ASSERT_FALSE(button.IsChildOf(*The<TutorialMng>()->GetFocus()));
    const Vec2 after = button.GetWorldRect().Size();
    EXPECT_NEAR(after.x, resting.x, 0.5f);
    EXPECT_NEAR(after.y, resting.y, 0.5f);
}

TEST_F(TutorialTest, ATriggerDuringAStepsDelayIsRemembered) {
    StepData step = Chat();
    step._delayStart = 1;
    step._startType = StartType::Quest_Completed;
    step._startValue = 901;
    StartWith({OnQuest(900, {step})});
    CompleteQuest(900);
    // The chapter has started, but its step is still in its one second of delay and also waits for
    // quest 901. If this event were lost, the step would never open, since nothing sends it again.
    CompleteQuest(901);
    EXPECT_FALSE(Sees("TutorialOk"));
    EXPECT_TRUE(SeesWithin("TutorialOk", 2));
}

TEST_F(TutorialTest, TheSuccessorGoesFirstAndAChapterQueuedTwiceStrandsNoOther) {
    ChapterData successor = OnQuest(903, {Chat()});
    successor._startType = StartType::After_Chapter;
    successor._startValue = 900;
    StartWith({OnQuest(900, {Chat()}), OnQuest(901, {Chat()}), OnQuest(902, {Chat()}), successor});
    // The loaded save already lists finished lessons. Clearing them leaves only the four of this
    // test to compare.
    Save()._tutData._finishedTut.clear();
    std::string changes;
    Broker::Subscribe<TutorialChanged>(The<TutorialMng>().Get(),
                                       [&](const TutorialChanged& change) { changes += change._isStart ? '+' : '-'; });
    // Quest 901 is reported twice while chapter 900 runs. The chapter that follows 900 goes ahead
    // of those waiting, 901 runs once, and 902 still gets its turn, so four steps finish all four.
    for (const int quest : {900, 901, 901, 902})
        CompleteQuest(quest);
    for (int chapter = 0; chapter < 4; ++chapter)
        ASSERT_TRUE(DoStep());
    EXPECT_EQ(Save()._tutData._finishedTut, (std::vector<std::string>{"Quest900", "Quest903", "Quest901", "Quest902"}));
    // Each start is followed by its own end; two chapters running at once would show as two plus
    // signs in a row.
    EXPECT_EQ(changes, "+-+-+-+-");
}

TEST_F(TutorialTest, ItGoesWithItsSceneAndTakesThePauseAlong) {
    StartWith({OnQuest(900, {Chat()})});
    CompleteQuest(900);
    const Ref<TutorialMng> first = The<TutorialMng>();
    ASSERT_TRUE(IsPaused());
    Scenes::LoadNow("Main");
    Pass(1);
    // The reference turns false once its object is gone, so the manager found next belongs to the
    // new scene.
    EXPECT_FALSE(first);
    EXPECT_TRUE(TutorialMng::IsNotNull());
    EXPECT_FALSE(IsPaused());
}

} // namespace
} // namespace fh

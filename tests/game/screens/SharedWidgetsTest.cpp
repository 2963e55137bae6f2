/*
 * Drives the small widgets that several screens use on a bare canvas: toasts, pointing hands,
 * typed text, buttons and notices. The fixture spawns the services, a "Home" button, a modal
 * manager and the toasts, and the tests add whatever else they need. Time moves only through calls
 * such as Pass and Step, so a check speaks of an exact moment. The rate popup is tested in the
 * whole game instead, because its flag has to outlive a restart.
 */
#include "engine/ui/Label.h"
#include "game/screens/features/notices/GeneralNotiPopupUIModal.h"
#include "game/screens/features/notices/RatePopupUIModal.h"
#include "game/screens/widgets/KelvButtonBase.h"
#include "game/screens/widgets/ToastMng.h"
#include "game/screens/widgets/TypewriterEffect.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class SharedWidgetsTest : public InterfaceTest {
protected:
    SharedWidgetsTest() {
        Spawn(R"(<Object name="Services"><CoreDependencyContext/></Object>)");
        SpawnOnCanvas(R"(<Object name="Home" use="Button" anchor="bottom"/>
                         <Object name="Screens"><UIModalManager Root="." RootPopup="."/></Object>)");
        Spawn(R"(<Object use="Toasts"/>)");
    }
};

TEST_F(SharedWidgetsTest, EachToastPopsInAndGetsItsFullTime) {
    ToastMng::Instance()->Show("First", {});
    Pass(2.4);
    // The second toast comes 2.4 s into the first. A toast lasts between 2 and 3 s here, so if the
    // first one's clock ran on, the second would be gone at the next check, 4.4 s after the start.
    ToastMng::Instance()->Show("Second", {});
    const Transform& toast = Find("MessageToast")->GetTransform();
    // Read with no step in between, so Show itself has to put the scale back to 0.1 on the object
    // the first toast has already used.
    EXPECT_FLOAT_EQ(toast.GetLocalScale().x, 0.1f);
    Pass(2);
    EXPECT_TRUE(Sees(Reading("Second")));
    EXPECT_FLOAT_EQ(toast.GetLocalScale().x, 1);
    Pass(1);
    EXPECT_FALSE(Sees("MessageToast"));
}

TEST_F(SharedWidgetsTest, ToastsTakeTurnsAndKeepClearOfControls) {
    SpawnOnCanvas(R"(<Object name="Wide" use="Button" anchor="fill-top" at="0 -200"
                                                         size="0 700"/>)");
    // Both toasts are asked for in the same moment. The power toast has to wait for the message to
    // end, which the checks at 0.6 s and 2.9 s show.
    ToastMng::Instance()->Show("Slot", {});
    ToastMng::Instance()->ShowPowerChanged("Power +1", {});
    Pass(0.6);
    EXPECT_TRUE(Sees("MessageToast") && !Sees("PowerToast"));
    for (const char* name : {"Home", "Wide"}) {
        const Rect control = Find(name)->GetRectTransform().GetWorldRect();
        EXPECT_TRUE(Find("MessageToast")->GetRectTransform().GetWorldRect().Intersection(control).IsEmpty()) << name;
    }
    Pass(2.3);
    EXPECT_TRUE(Sees("PowerToast") && !Sees("MessageToast"));
}

TEST_F(SharedWidgetsTest, OneHandShowsAtATimeTheLessonsFirst) {
    SpawnOnCanvas(R"(<Object name="Quest" use="HintHand" active="true"/>
                     <Object name="Row" use="HintHand" active="true"/>)");
    // The two hands have the same rank, and the one spawned first wins.
    EXPECT_TRUE(Sees("Quest/Finger") && !Sees("Row/Finger"));
    // Rank 0 goes before the default rank, even though this hand is spawned last, and it takes
    // over without a step.
    const Ref<GameObject> lesson =
        SpawnOnCanvas(R"(<Object name="Lesson" use="HintHand" active="true"><PointingHand _rank="0"/></Object>)");
    EXPECT_TRUE(Sees("Lesson/Finger") && !Sees("Quest/Finger") && !Sees("Row/Finger"));
    lesson->SetActive(false);
    Find("Quest")->SetActive(false);
    Step();
    EXPECT_TRUE(Sees("Row/Finger"));
}

TEST_F(SharedWidgetsTest, TypewriterAddsAWordAStepAndANewTextReplacesTheOld) {
    SpawnOnCanvas(R"(<Object name="Chat" use="Text"><TypewriterEffect textUI="." delay="1"/></Object>)");
    const Ref<TypewriterEffect> typewriter = Find<TypewriterEffect>("Chat");
    typewriter->StartTyping("a long old text");
    // With a delay of 1 the first word appears at once and the second after a second, so two words
    // stand at 1.5 s.
    Pass(1.5);
    EXPECT_EQ(typewriter->textUI->GetText(), "a long ");

    typewriter->StartTyping("new  one");
    // Words are split at single spaces and typed with a space after them, so the double space
    // yields an empty word and a step that adds just a space. The fourth reading shows that the
    // finished text stays and that nothing of the old text is typed after it.
    for (const char* expected : {"new ", "new  ", "new  one ", "new  one "}) {
        EXPECT_EQ(typewriter->textUI->GetText(), expected);
        Pass(1.1);
    }
}

TEST_F(SharedWidgetsTest, AButtonSwitchedOffBeforeItStartsStaysOff) {
    const Ref<GameObject> canvas = SpawnOnCanvas(R"(<Object name="Awaken" use="Button" active="false">
        <KelvButtonBase _noti="Dot" _text="Text" _deactiveColor="muted"/><Object name="Dot" use="Badge"/></Object>)");
    const Ref<KelvButtonBase> button = canvas->GetComponentInChildren<KelvButtonBase>(true);
    // The component's SetActive decides whether the button can be used, while the object's
    // SetActive below switches the object on. The component starts after this call and must not
    // undo it.
    button->SetActive(false);
    button->GetObject().SetActive(true);
    Step();
    EXPECT_FALSE(CanTap("Awaken") || Sees("Dot"));
    EXPECT_EQ(Find<Label>("Awaken/Text")->GetColor(), Color::Parse("muted"));

    button->SetActive(true);
    EXPECT_TRUE(CanTap("Awaken") && Sees("Dot"));
}

TEST_F(SharedWidgetsTest, ANoticeBlocksWhatIsBeneathUntilItIsClosed) {
    // The second round shows that the popup can be opened again and takes the new text.
    for (const char* text : {"First notice", "Second notice"}) {
        GeneralNotiPopupUIModal::OpenMenu(GeneralPopupData(text));
        ASSERT_TRUE(SeesWithin(Reading(text)));
        Pass(0.5);
        EXPECT_FALSE(CanTap("Home"));
        Tap("Ok");
        Pass(0.5);
        EXPECT_TRUE(CanTap("Home"));
    }
}

using RatePopupTest = GameTest;

TEST_F(RatePopupTest, OnlyTheRateButtonCountsAndIsRememberedInLaterRuns) {
    MasterData save;
    save._playerName = "Rater";
    save._tutData.SetFinishTut("Opening");
    Boot(save);
    // RateButton has to come last, because the flag stays set once it is tapped. The names are
    // std::string so that the comparison below is by text and not by pointer.
    for (const std::string button : {"Window/Close", "Later", "RateButton"}) {
        RatePopupUIModal::OpenMenu();
        Pass(0.5);
        Tap(button);
        Pass(0.5);
        EXPECT_FALSE(Sees("RateButton"));
        EXPECT_EQ(RatePopupUIModal::IsClickedRate(), button == "RateButton");
    }
    Restart();
    EXPECT_EQ(Save()._playerName, "Rater");
    EXPECT_TRUE(RatePopupUIModal::IsClickedRate());
}

} // namespace
} // namespace fh

/*
 * Drives the controls as a player would and checks what their listeners hear, where things end up
 * and what can be seen. Input comes either from the scripted player, through taps, drags and
 * typing, or as single pointer events sent to the event system when a test needs to act between
 * press and release. Watched buttons and toggles append to one shared string, which Heard hands
 * over and empties. Step and Pass let frames go by, which animation, scrolling and interrupted
 * presses depend on.
 */
#include "engine/script/ScreenReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/InterfaceTest.h"

namespace fh {
namespace {

class ControlsTest : public InterfaceTest {
protected:
    /// Writes what the button is told into `heard`.
    Ref<Button> Watch(std::string_view name) {
        const Ref<Button> button = Find<Button>(name);
        button->onPointerDown.Add(nullptr, [this] { heard += "down "; });
        button->onPointerUp.Add(nullptr, [this] { heard += "up "; });
        button->onPointerExit.Add(nullptr, [this] { heard += "exit "; });
        button->onClick.Add(nullptr, [this] { heard += "click "; });
        return button;
    }

    // Empties the record as it returns it, so each expectation covers only what happened since the
    // last call.
    std::string Heard() { return std::exchange(heard, {}); }
    static Vec2 At(std::string_view name) { return ScreenReader::CenterOf(*Find(name)); }
    static Rect BoxOf(std::string_view name) { return Find(name)->GetRectTransform().GetWorldRect(); }

    std::string heard;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenAvailableAndUncovered) {
    const Ref<GameObject> canvas = SpawnOnCanvas(R"(
        <Object name="Group"><CanvasGroup/><Object name="Buy" use="Button" anchor="top-left" p.text="Buy now"/></Object>
        <Object name="Cover" active="false"><Graphic/></Object>)");
    const Ref<Button> button = Watch("Buy");
    // Taken before the press, as the box to compare with both while the button is held and after
    // its release.
    const Rect rest = BoxOf("Buy");

    EventSystem::PointerDown(At("Buy"));
    Step(10);
    // A held button shrinks about its centre, even though it is anchored at a corner.
    EXPECT_LT(BoxOf("Buy").Size().x, rest.Size().x);
    EXPECT_NEAR(BoxOf("Buy").Center().x, rest.Center().x, 0.01);
    EventSystem::PointerUp(At("Buy"));
    Step(10);
    EXPECT_EQ(Heard(), "down up click ");
    EXPECT_NEAR(glm::distance(BoxOf("Buy").max, rest.max), 0, 0.01);

    // A button that is not available still hears the press and the release, and only the click is
    // left out. The same holds further down when its group is switched off instead.
    button->SetInteractable(false);
    Tap(Reading("Buy"));
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_TRUE(Sees("Buy/Grey"));

    button->SetInteractable(true);
    Find<CanvasGroup>("Group")->SetInteractable(false);
    Tap("Buy");
    EXPECT_EQ(Heard(), "down up ");

    canvas->GetTransform().Find("Cover")->SetActive(true);
    // Tap refuses a covered target with an error. The press that follows goes to the bare point
    // instead, and shows that the button hears nothing through the cover.
    EXPECT_THROW(Tap("Buy"), ScriptError);
    player.Press(At("Buy"));
    EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, AnInterruptedPressEndsWithoutAClick) {
    const Ref<GameObject> canvas =
        SpawnOnCanvas(R"(<Object name="Buy" use="Button"/><Object name="Cover" active="false"><Graphic/></Object>)");
    const Ref<Button> button = Watch("Buy");
    const Ref<Transform> cover = canvas->GetTransform().Find("Cover");
    // Measured once while the button is in place, since one of the cases switches it off before
    // the release.
    const Vec2 at = At("Buy");
    // Each case pairs a way to interrupt a held press with what the button then hears. Covering or
    // hiding it counts as the pointer leaving, so an exit comes before the up. Disabling or
    // cancelling the input gives the up alone. The up is heard once in each case, although a
    // release is sent afterwards too.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { cover->SetActive(true); }, "down exit up "},
        {[&] { button->SetActive(false); }, "down exit up "},
        {[] { EventSystem::SetEnabled(false); }, "down up "},
        {[] { EventSystem::PointerCancel(); }, "down up "},
    };
    for (const auto& [interrupt, expected] : cases) {
        EventSystem::PointerDown(at);
        Step();
        interrupt();
        Step();
        EventSystem::PointerUp(at);
        Step();
        EXPECT_EQ(Heard(), expected);
        // Undoes all the interruptions, whichever one was used, so that the next case starts from
        // the same state.
        cover->SetActive(false);
        button->SetActive(true);
        EventSystem::SetEnabled(true);
    }
    player.Drag("Buy", {0, 300});
    EXPECT_EQ(Heard(), "down exit up ");
}

TEST_F(ControlsTest, AListenerMayReplaceItselfOrDestroyTheButton) {
    SpawnOnCanvas(R"(<Object name="Claim" use="Button"/>)");
    const Ref<Button> button = Find<Button>("Claim");
    // The first click empties the very list it is called from and adds a new listener, which must
    // wait for the next click. That one destroys the button while its click is still being
    // handled.
    button->onClick.Add(nullptr, [&] {
        button->onClick.Clear();
        button->onClick.Add(nullptr, [&] { DestroyImmediate(&button->GetObject()); });
    });
    Tap("Claim");
    // Shows that the new listener did not run within the first click, and stops the test here if
    // it did.
    ASSERT_TRUE(button);
    Tap("Claim");
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, GroupedTogglesReportOffBeforeOnAndAgainWhenTappedTwice) {
    SpawnOnCanvas(R"xml(<Object name="Tabs" use="TabBar">
        <Object name="$(each)" use="Tab" repeat="A,B" p.page="Page$(each)"/></Object>
        <Object name="Page$(each)" use="Panel" repeat="A,B" size="100 100"/>)xml");
    // The name is captured by value, because the loop variable is gone by the time a toggle
    // reports.
    for (const std::string name : {"A", "B"})
        Find<Toggle>(name)->onValueChanged.Add(nullptr, [this, name](bool on) { heard += name + (on ? "+" : "-"); });
    EXPECT_FALSE(Sees("PageA") || Sees("PageB"));

    Tap("A");
    Tap("B");
    Tap("B");
    // The first tap gives A+. The second gives A- before B+, so a listener never finds both on.
    // The third taps what is already on and reports B+ again.
    EXPECT_EQ(Heard(), "A+A-B+B+");
    EXPECT_TRUE(Sees("PageB") && !Sees("PageA"));

    const Ref<GameObject> tabs = Find("Tabs");
    // Hiding and showing the bar, or setting a toggle to the value it has, reports nothing, unlike
    // a second tap.
    tabs->SetActive(false);
    tabs->SetActive(true);
    Find<Toggle>("B")->SetIsOn(true);
    EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, SliderClampsAndFollowsThePointer) {
    SpawnOnCanvas(R"(<Object name="Volume" use="SliderBar" size="460 96"/>)");
    const Ref<Slider> slider = Find<Slider>("Volume");
    slider->SetMaxValue(8);
    player.Drag("Volume", {50, 0});
    // Half the range is 4, and the drag goes a quarter of the range further, 2, which makes 6.
    EXPECT_NEAR(slider->GetValue(), 6, 0.01);

    slider->SetValue(99);
    EXPECT_EQ(slider->GetValue(), 8);
    // An empty range pulls the value down to 0 and counts as full, where a plain division would be
    // 0 by 0.
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(slider->GetNormalizedValue(), 1);
    // NaN compares false with both ends, so an ordinary clamp would let it through.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->GetValue(), 0);
}

TEST_F(ControlsTest, FieldCountsCharactersAndShowsMarkupAsTyped) {
    SpawnOnCanvas(R"(<Object name="Name" use="TextField" p.limit="6"/>)");
    Tap("Name");
    // The markup counts as three characters and é is the fourth. The backspace takes the next one
    // away again, two more fill the limit of 6, and the last is refused. Counted in bytes, the
    // field would be full sooner.
    player.Type("<b>é龍\b火山山");
    EXPECT_EQ(Find<InputField>("Name")->GetText(), "<b>é火山");
    EXPECT_EQ(TextOf("Name/Text"), "<b>é火山");
    // A full field says so, rather than dropping what is typed without a word.
    EXPECT_EQ(TextOf("Name/Counter"), "6/6");
    // A press beside the field takes the focus away, so text is no longer wanted.
    player.Press({1, 1});
    EXPECT_FALSE(EventSystem::WantsText());
}

TEST_F(ControlsTest, DropdownAtTheScreensFootOpensUpward) {
    SpawnOnCanvas(R"(<Object name="Pick" use="Dropdown" anchor="bottom" p.options="a b c d e f g h last"/>)");
    Tap("Pick");
    Tap(Reading("last"));
    // Values count from 0, so the last of nine options is 8.
    EXPECT_EQ(Find<Dropdown>("Pick")->GetValue(), 8);
    EXPECT_FALSE(Sees("DropdownList"));
}

TEST_F(ControlsTest, DraggingAListScrollsInsteadOfClickingAndCoastsWithinItsEnds) {
    SpawnOnCanvas(R"xml(<Object name="List" use="ScrollList" size="400 600" p.spacing="0">
        <Object name="Content"><Object name="Row$(n)" use="Button" repeat="20" size="0 100"/></Object></Object>)xml");
    const Ref<ScrollView> view = Find<ScrollView>("List");
    Watch("Row3");
    player.Drag("Row3", {0, 50});
    Pass(1);
    // The drag takes over the press: the row hears the down and the up but no click.
    EXPECT_EQ(Heard(), "down up ");
    // 50 pixels are 100 canvas units here.
    EXPECT_NEAR(view->GetOffset().y, 100, 1);

    const Vec2 start = At("List");
    EventSystem::PointerDown(start);
    // Moving a little in each frame gives the list a speed to coast with when it is let go.
    for (float pixels : {30.0f, 60.0f, 90.0f, 120.0f}) {
        Step();
        EventSystem::PointerMove(start + Vec2(0, pixels));
    }
    Step();
    EventSystem::PointerUp(start + Vec2(0, 120));
    Pass(4);
    // The drag itself only reaches 100 + 240 = 340, and coasting does the rest. Twenty rows of 100
    // in a view of 600 leave 2000 - 600 = 1400 as the far end, where it must stop.
    EXPECT_NEAR(view->GetOffset().y, 1400, 0.01);

    // The wheel turns back by more than the list has, and the offset stops at 0.
    EventSystem::Wheel(start, 100);
    Step();
    EXPECT_NEAR(view->GetOffset().y, 0, 0.01);
}

// Feeds the list with rows of a fixed height of 100, named by index so that a test can look for
// one.
class NumberedRows : public Object, public IRecyclingListSource {
public:
    int GetNumberOfCells() override { return count; }
    float GetCellViewSize(int) override { return 100; }
    Ref<GameObject> GetCellView(RecyclingList& list, int index) override {
        const Ref<GameObject> row = list.GetCellView(*prototype);
        // Set on each request, so the name fits the index whichever row the list hands out.
        row->SetName(fmt::format("Row{}", index));
        return row;
    }

    int count = 1000;
    Ref<GameObject> prototype;
};

TEST_F(ControlsTest, RecyclingListKeepsOnlyTheRowsInSight) {
    SpawnOnCanvas(R"(<Object name="List" use="RecyclingScroll" size="400 450" p.spacing="0"/>)");
    NumberedRows rows;
    rows.prototype = Spawn(R"(<Object use="Card" size="10 10" active="false"/>)");
    const Ref<ScrollView> view = Find<ScrollView>("List");
    Find<RecyclingList>("List")->SetSource(&rows);
    Step();
    // Row 500 begins at 50,000, so its top lies 20 above that of the list. The view ends at 50,470
    // and touches rows 500 to 504, which are the five children expected.
    view->SetOffset({0, 50'020});
    Step();
    EXPECT_NEAR(BoxOf("Row500").max.y, BoxOf("List").max.y + 20, 0.1);
    EXPECT_EQ(view->GetContent()->ChildCount(), 5);

    // Only two rows are left while the view stands far below them, so the reload must bring it
    // back to where they are.
    rows.count = 2;
    Find<RecyclingList>("List")->ReloadData(true);
    EXPECT_TRUE(Sees("Row0") && Sees("Row1") && !Sees("Row502"));
}

TEST_F(ControlsTest, NestedLayoutsSettleInAFrameAndThenLeaveThingsAlone) {
    SpawnOnCanvas(R"xml(
        <Object name="Page" use="Column" anchor="top-left" size="500 0" p.spacing="10" p.padding="20 20 20 20">
          <ContentSizeFitter vertical="true"/>
          <Object name="Grid" anchor="fill-top" size="0 0">
            <GridLayoutGroup cellSize="150 100" spacing="5 5"/><ContentSizeFitter vertical="true"/>
            <Object name="Cell$(n)" repeat="4"/>
          </Object>
          <Object name="Foot" use="Row" anchor="fill-top" size="0 50" p.spacing="0">
            <Object name="Fixed" size="60 30"/><Object name="Rest"/>
          </Object>
        </Object>)xml");
    // The padding leaves 460, which holds three cells: 3 * 150 + 2 * 5. Four cells make two rows,
    // 205 high, and the page is 20 + 205 + 10 + 50 + 20 = 305.
    EXPECT_EQ(BoxOf("Page").Size(), Vec2(500, 305));
    // The page hangs from the top at 1920, so the second row of cells starts at 1920 - 20 - 100 -
    // 5 = 1795.
    EXPECT_EQ(BoxOf("Cell4"), (Rect{{20, 1695}, {170, 1795}}));
    EXPECT_EQ(BoxOf("Rest"), (Rect{{80, 1635}, {480, 1685}}));

    Find("Cell1")->SetActive(false);
    Step();
    // Three cells fit into one row, so the page loses a row of 100 and a gap of 5.
    EXPECT_EQ(BoxOf("Page").Size(), Vec2(500, 200));

    // Nothing that the layout depends on changes here, so it does not run again and the child
    // stays where it was put.
    Find("Fixed")->GetRectTransform().SetAnchoredPosition({7, 7});
    Step();
    EXPECT_EQ(Find("Fixed")->GetRectTransform().GetAnchoredPosition(), Vec2(7, 7));
}

} // namespace
} // namespace fh

/*
 * Checks opening, stacking and closing of modal screens, shared asset loading, object pools, the
 * camera column and controls built from code. Test screens take a delay and a failure flag as
 * data, so openings can be made to overlap with closes or to break off midway. Everything
 * asynchronous advances only when a test steps frames or passes time. The fixture records each
 * state update as the screen's name and action number, which lets tests compare whole sequences.
 */
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "framework/core/UIUtilities.h"
#include "framework/screens/GameAssets.h"
#include "framework/screens/ObjectPoolManager.h"
#include "framework/screens/UIModalManager.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

namespace fh {
namespace {

using testing::ElementsAre;

struct Behaviour : IScreenData {
    Behaviour(int delay, bool fails) : delay(delay), fails(fails) {}

    int delay;
    bool fails;
};

// Stands in for real screens and counts how often it was populated. The derived classes add
// nothing, but screens are opened and reused by type, so each test screen needs its own.
class TestScreen : public UIModal {
public:
    static void Describe(Type<TestScreen>& type) { type.Method("Close", &TestScreen::Close); }

    void Close() { UIModalManager::Close(this); }

    Task<> PopulateDataAsync(ScreenData data) override {
        // Counted before the wait, so an opening that fails later is included.
        ++openings;
        // Missing data or data of another type gives null, which means no delay and no failure.
        const auto behaviour = std::dynamic_pointer_cast<Behaviour>(data);
        co_await Delay(behaviour ? behaviour->delay : 0);
        if (behaviour && behaviour->fails)
            throw std::runtime_error("cannot populate");
    }

    int openings = 0;
};

class Hall : public TestScreen {};
class Cellar : public TestScreen {};
class Unbuilt : public TestScreen {};

const RegisterType<TestScreen, UIModal> kTestScreen("TestScreen");
const RegisterType<Hall, TestScreen> kHall("Hall");
const RegisterType<Cellar, TestScreen> kCellar("Cellar");
const RegisterType<Unbuilt, TestScreen> kUnbuilt("Unbuilt");

class ScreensTest : public InterfaceTest {
protected:
    ScreensTest() {
        UseFixture("screens");
        Spawn("<Object use='Screens'/>");
        // Action 0 is sent on opening, and 1 and then 2 during closing, so "Hall2" means that Hall
        // has finished closing.
        Broker::Subscribe<UIModalStateUpdate>(nullptr, [this](const UIModalStateUpdate& update) {
            messages.push_back(update.Modal->GetName() + std::to_string(static_cast<int>(update.Action)));
        });
    }

    // Two frames are enough for an opening without a delay. The result is empty when the manager
    // refuses the screen.
    template <class T>
    static Ref<T> Open() {
        const Task<Ref<T>> opening = UIModalManager::OpenMenu<T>();
        Step(2);
        return opening.Result();
    }

    static AssetReference PebbleReference() { return {Assets::Locate(typeid(GameObject), "Pebble")->Guid()}; }

    std::vector<std::string> messages;
};

TEST_F(ScreensTest, ScreensStackBlockCloseAndAreReused) {
    const Ref<Hall> hall = Open<Hall>();
    // Hall is already open, so a second request yields nothing and does not populate it again.
    // That is why openings is only 2 after the reopening below.
    EXPECT_FALSE(Open<Hall>());
    Open<Cellar>();
    // The upper screen blocks taps on the one beneath it.
    EXPECT_FALSE(CanTap("Hall/Body/Close"));
    Tap("Cellar/Body/Close");
    Tap("Hall/Body/Close");
    EXPECT_FALSE(UIModalManager::Top());
    EXPECT_THAT(messages, ElementsAre("Hall0", "Cellar0", "Cellar1", "Cellar2", "Hall1", "Hall2"));
    // A closed screen is kept and reused, so the same instance comes back.
    EXPECT_EQ(Open<Hall>(), hall);
    EXPECT_EQ(hall->openings, 2);

    EXPECT_FALSE(Open<Unbuilt>());
    EXPECT_EQ(Logged("Unable to open this Modal Unbuilt"), 1);
}

TEST_F(ScreensTest, DoubledOpensAndClosesCountOnceAndWaitForTheOpening) {
    // The delay keeps Hall opening through the next calls. The second open is ignored, and both
    // closes wait and count as one, so Hall1 and Hall2 appear once each and only after the delay.
    UIModalManager::OpenMenu<Hall>(std::make_shared<Behaviour>(200, false));
    UIModalManager::OpenMenu<Hall>();
    Step(3);
    UIModalManager::CloseTop();
    UIModalManager::CloseTop();
    EXPECT_THAT(messages, ElementsAre("Hall0"));
    Pass(0.5);
    EXPECT_THAT(messages, ElementsAre("Hall0", "Hall1", "Hall2"));
    EXPECT_FALSE(Sees("Hall"));
}

TEST_F(ScreensTest, AFailedOpeningClosesItsScreen) {
    const Ref<Hall> hall = Open<Hall>();
    // Cellar hides Hall and then fails while loading. Hall must be visible on top again, and the
    // failure must not keep Cellar from being opened later.
    UIModalRequestData<Cellar>()
        .SetHidePreviousModal(true)
        .SetModalData(std::make_shared<Behaviour>(50, true))
        .OpenAsync();
    Pass(0.5);
    // Nobody awaits the opening task, so the error is collected from the unhandled exceptions.
    EXPECT_THAT(TakeExceptions(), ElementsAre("cannot populate"));
    EXPECT_EQ(UIModalManager::Top().Get(), hall.Get());
    EXPECT_TRUE(hall->IsShow());
    EXPECT_TRUE(Open<Cellar>());
}

TEST_F(ScreensTest, NoSequenceLeavesAnInvisibleScreenOnTop) {
    // A fixed seed makes each run perform the same actions, so a failing round can be reproduced.
    Random random(3);
    for (int round = 0; round < 300; ++round) {
        for (int action = random.Range(1, 6); action > 0; --action) {
            const UIModalRequest request{
                .ScreenType = random.Range(0, 2) ? &TypeOf<Hall>() : &TypeOf<Cellar>(),
                .KeepPreviousModalOpen = random.Range(0, 4) > 0,
                .HidePreviousModal = random.Range(0, 3) == 0,
                .ModalData = std::make_shared<Behaviour>(random.Range(0, 3) * 20, random.Range(0, 5) == 0)};
            // Closed screens stay around inactive, and passing true includes them, so Close is
            // also tried on screens that are not open.
            const std::vector<Ref<UIModal>> screens = FindObjectsOfType<UIModal>(true);
            if (random.Range(0, 5) < 2)
                UIModalManager::Open(request, random.Range(0, 2) == 0);
            else if (random.Range(0, 2) == 0 || screens.empty())
                UIModalManager::CloseTop();
            else
                UIModalManager::Close(screens[random.Next() % screens.size()]);
            Step(random.Range(0, 3));
        }
        // Longer than any of the delays above, so all openings and closes have settled before the
        // check.
        Pass(0.5);
        const Ref<UIModal> top = UIModalManager::Top();
        // Either the top screen is visible and idle, or no screen is active at all. The round
        // number is printed to locate a failure.
        ASSERT_TRUE(top ? top->IsShow() && !top->IsBusy : FindObjectsOfType<UIModal>().empty()) << round;
    }
    EXPECT_THAT(TakeExceptions(), testing::Each("cannot populate"));
}

TEST_F(ScreensTest, WithoutAManagerNothingOpensOrCloses) {
    DestroyImmediate(&UIModalManager::Instance()->GetObject());
    EXPECT_FALSE(Open<Hall>());
    // The returned task is already complete, so awaiting it without a manager does not hang.
    EXPECT_TRUE(UIModalManager::CloseTop().IsDone());
}

TEST_F(ScreensTest, AssetLoadsAreSharedAndAReleaseWhileLoadingSticks) {
    const auto first = GameAssets::LoadAssetAsync<GameObject>("Pebble");
    const auto second = GameAssets::LoadAssetAsync<GameObject>("Pebble");
    // An unknown name gives an empty result at once, without a frame passing.
    EXPECT_FALSE(GameAssets::LoadAssetAsync<GameObject>("Nonesuch").Result());
    GameAssets::LoadAssetAsync<GameObject>("Hall");
    // Released before the load has finished, and the later completion must not bring Hall back as
    // loaded.
    GameAssets::Release("Hall");
    Step();
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_TRUE(GameAssets::LoadAssetAsync<GameObject>("Pebble").IsDone());
    EXPECT_FALSE(GameAssets::IsLoaded("Hall"));

    // Loads are not counted: one release undoes all three requests for Pebble, and the second only
    // logs a message.
    GameAssets::Release("Pebble");
    GameAssets::Release("Pebble");
    EXPECT_EQ(Logged("It is not loading or loaded."), 1);
    // The asset goes away here, and results handed out earlier turn empty.
    Assets::UnloadUnused();
    EXPECT_FALSE(first.Result());
    EXPECT_THROW(GameAssets::Release(AssetReference{"no guid"}), InvalidKeyException);
}

TEST_F(ScreensTest, InstancesOfAReferenceGoTogether) {
    const auto one = GameAssets::InstantiateGameObject(PebbleReference());
    const auto other = GameAssets::InstantiateGameObject(PebbleReference());
    Step();
    // Destroying one instance releases the asset, which takes the other instance with it.
    Destroy(one.Result());
    Step();
    EXPECT_FALSE(other.Result());
    EXPECT_FALSE(GameAssets::IsLoaded(PebbleReference().RuntimeKey));
}

TEST_F(ScreensTest, PoolsReuseTheNewestAndShedOneEveryThirtySeconds) {
    const auto loading = ObjectPoolManager::GetItemAsync(PebbleReference());
    Step();
    const Ref<GameObject> source = Assets::Load<GameObject>("Pebble");
    const std::array items{loading.Result(), ObjectPoolManager::GetItem(source), ObjectPoolManager::GetItem(source)};
    EXPECT_EQ(items[0]->GetPath(), "[PoolRoot]/PoolItem - Pebble/Pebble");
    // The third item is returned twice. The repeat is logged and must not put the item into the
    // pool a second time.
    for (const Ref<GameObject>& item : {items[0], items[1], items[2], items[2]})
        ObjectPoolManager::ReturnItem(item);
    EXPECT_EQ(Logged("already been released"), 1);
    EXPECT_FALSE(items[0]->IsActiveSelf());

    Pass(30.1);
    // The item returned last is the first to be shed after thirty seconds.
    EXPECT_TRUE(items[1] && !items[2]);
    // An item destroyed behind the pool's back is skipped by the next request and no longer
    // counted.
    DestroyImmediate(items[1]);
    EXPECT_EQ(ObjectPoolManager::GetItem(source), items[0]);
    EXPECT_EQ(ObjectPoolManager::GetPool(source)->CountAll(), 1);

    // Moved out from under the pool root so that it survives the root's destruction. Returned
    // without a pool to go to, it is destroyed.
    items[0]->GetTransform().SetParent(nullptr);
    DestroyImmediate(ObjectPoolManager::PoolRoot());
    ObjectPoolManager::ReturnItem(items[0]);
    Step();
    EXPECT_FALSE(items[0]);

    ObjectPoolManager::CreatePool(source, 5);
    // Items of this explicitly created pool stay active when returned, unlike those of the pools
    // above.
    const Ref<GameObject> unswitched = ObjectPoolManager::GetItem(source);
    ObjectPoolManager::ReturnItem(unswitched);
    EXPECT_TRUE(unswitched->IsActiveSelf());
}

TEST_F(ScreensTest, TheCameraKeepsToAColumnOnAWideScreen) {
    // On 1440 by 1920 the column is 1080 wide, leaving 180 on each side, and 180 / 1440 = 0.125.
    // The other two sizes are not wider than 9:16 and use the full width. The cover is active only
    // when there are margins to hide.
    for (const auto& [width, height, left] : {std::tuple{1080, 1920, 0.0f}, {1440, 1920, 0.125f}, {720, 1600, 0.0f}}) {
        Screen::SetSize(width, height);
        const Ref<GameObject> object = Spawn(
            "<Object><Camera/><FixedUICameraViewport cover='Cover'/><Object name='Cover' active='false'/></Object>");
        Step();
        EXPECT_FLOAT_EQ(object->GetComponent<Camera>()->GetViewport().min.x, left);
        EXPECT_EQ(object->GetTransform().GetChild(0).IsActiveSelf(), left > 0);
    }
}

TEST_F(ScreensTest, ControlsBuiltFromCodeAnswerTaps) {
    using namespace UIUtilities;
    SpawnOnCanvas("<Object name='Bench'/>");
    RectTransform& bench = Find("Bench")->GetRectTransform();
    // With anchor and pivot both in the top right corner, the two upper right corners coincide.
    RectTransform& key = SetPivot(SetAnchor(AddChild(bench, "Key"), AnchorPreset::TopRight), {1, 1});
    EXPECT_EQ(key.GetWorldRect().max, bench.GetWorldRect().max);
    EXPECT_THROW(SetAnchor(key, AnchorPreset{16}), std::out_of_range);

    int clicks = 0;
    AddImage(key);
    Button& button = AddScale(AddOnClick(AddButton(key), [&] { clicks += 100; }));
    // Passing true replaces the earlier handlers, so the 100 is never added. Passing false
    // appends, so one tap counts 2.
    AddOnClick(
        AddOnClick(
            button, [&] { ++clicks; }, true),
        [&] { ++clicks; }, false);
    Step();
    Tap("Key");
    // Gives the press animation time to end, after which the scale must be exactly 1 again.
    Pass(0.5);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(key.GetLocalScale(), Vec3(1));

    RectTransform& choice = SetSize(AddChild(bench, "Choice"), {400, 100});
    AddImage(choice);
    Dropdown& dropdown = AddDropdown(choice, 36.9f, 300, 100);
    dropdown.SetOptions({"oak", "elm"});
    Tap("Choice");
    Tap(Reading("elm"));
    EXPECT_EQ(dropdown.GetValue(), 1);
    // The font size is cut to a whole number, 36.9 to 36, and not rounded up.
    EXPECT_EQ(dropdown.GetCaption()->GetFontSize(), 36);
}

} // namespace
} // namespace fh

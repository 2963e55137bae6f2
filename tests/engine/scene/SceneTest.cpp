/*
 * Follows components through their life: waking, tasks, timers, tweens, destruction, cloning,
 * loading scenes and reparenting. A Probe writes what happens to it into the shared list events,
 * and the tests compare that list, order included. Most of them spawn markup, move time on with
 * Step or Pass, and then look at the list. Broken markup is tested by the text of the error it
 * raises.
 */
#include "engine/animation/Tween.h"
#include "engine/assets/Content.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace fh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes, with entries of the form "word event". The fixture and Started empty it;
// otherwise entries would carry over from one test to the next.
std::vector<std::string> events;

/// Notes what the engine does to it.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) {
        type.Field("word", &Probe::word);
        type.Field("tint", &Probe::tint);
        type.Field("numbers", &Probe::numbers);
        type.Field("other", &Probe::other);
        type.Field("friends", &Probe::friends);
        type.Field("call", &Probe::call);
        // Makes Note callable by name from markup, as in call="Badge:Probe.Note(called)".
        type.Method("Note", &Probe::Note);
    }

    void Note(std::string event) { events.push_back(word + " " + event); }

    // If the token is cancelled during the delay, the coroutine ends there: no note is made and no
    // result reaches the awaiting task.
    Task<int> NoteAfter(int milliseconds, std::string event, CancellationToken token = {}) {
        co_await Delay(milliseconds, token);
        Note(event);
        co_return milliseconds;
    }

    // The action may destroy this very probe. In that case the coroutine must not go on after
    // NextFrame, and "resumed" would give it away.
    Task<> RunAfter(int milliseconds, std::function<void()> action) {
        co_await Delay(milliseconds);
        action();
        co_await NextFrame();
        Note("resumed");
    }

    Task<> NoteResult(Task<int> task) { Note(std::to_string(co_await task)); }

    std::string word;
    Color tint;
    std::vector<int> numbers;
    Ref<Probe> other;
    std::vector<Ref<GameObject>> friends;
    MethodCall call;
    int frames = 0;

private:
    // Reads the word of the other probe, so the references between objects must be in place before
    // the first Awake runs.
    void Awake() override { Note(other ? "awake beside " + other->word : "awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Counts without making a note, which keeps the expected lists free of one entry per frame.
    void Update() override { ++frames; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

const RegisterType<Probe, Component> kProbe("Probe");

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        UseFixture("scenes");
        events.clear();
    }

    // The step lets Awake, OnEnable and Start pass, and clearing the list afterwards drops their
    // notes. It drops those of earlier probes as well, so a test starts its probes before it does
    // anything worth noting.
    static Ref<Probe> Started(std::string word) {
        const Ref<Probe> probe = Spawn("<Object><Probe word='" + word + "'/></Object>")->GetComponent<Probe>();
        Step();
        events.clear();
        return probe;
    }
};

TEST_F(SceneTest, AComponentWakesWhenFirstActiveAndDiesAtTheEndOfTheFrame) {
    const Ref<GameObject> parent = Spawn("<Object active='false'><Object tag='T'><Probe word='p'/></Object></Object>");
    const Ref<Probe> probe = parent->GetComponentInChildren<Probe>(true);
    // Three frames below an inactive parent must leave no note at all, not even of Awake.
    Step(3);
    EXPECT_TRUE(events.empty());

    parent->SetActive(true);
    EXPECT_EQ(GameObject::WithTag("T").size(), 1u);
    Step(2);
    parent->SetActive(false);
    Step(2);
    EXPECT_EQ(probe->frames, 2);
    EXPECT_TRUE(GameObject::WithTag("T").empty());

    Destroy(parent);
    // Destroy takes effect at the end of the frame, so the reference still holds here and turns
    // null with the next Step.
    EXPECT_TRUE(probe);
    Step();
    // "disable" appears once: the object was already inactive when it was destroyed, so it is not
    // disabled again.
    EXPECT_THAT(events, ElementsAre("p awake", "p enable", "p start", "p disable", "p destroy"));
    EXPECT_THROW(probe->Note("late"), NullReference);
    EXPECT_EQ(GameObject::LiveCount(), 0);
}

TEST_F(SceneTest, TasksStartAtOnceRunWhileInactiveAndResumeInOrder) {
    const Ref<Probe> probe = Started("p");
    probe->SetActive(false);
    CancellationSource source;
    probe->NoteResult(probe->NoteAfter(100, "first"));
    probe->NoteAfter(100, "second");
    probe->NoteResult(probe->NoteAfter(100, "cancelled", source.Token()));
    probe->NoteAfter(0, "now");
    source.Cancel();
    Pass(0.1);
    // "p 100" comes before "p second" because the awaiting task resumes as soon as the first one
    // ends, ahead of the next delay that is due. The cancelled task leaves neither its note nor
    // its result.
    EXPECT_THAT(events, ElementsAre("p disable", "p now", "p first", "p 100", "p second"));
}

TEST_F(SceneTest, WhatBelongsToAnObjectEndsWithItEvenFromInside) {
    const Cell<int> cell;
    // Four ways for an object to be destroyed by its own callback while the engine is still
    // running it: from a task, a timer, a tween and a cell.
    const std::vector<std::function<void(Probe*, std::function<void()>)>> killers{
        [](Probe* probe, auto kill) { probe->RunAfter(10, kill); },
        [](Probe* probe, auto kill) { After(probe, 0.01, kill); },
        [](Probe* probe, auto kill) { Tweens::Float(probe, 0, 1, 1, [kill](float) { kill(); }); },
        [&](Probe* probe, auto kill) { cell.SubscribeToChanges(probe, [kill](int) { kill(); }); }};
    for (const auto& killer : killers) {
        // Has to be started before p, since Started clears the list. It waits for a task of p and
        // must never be told a result.
        const Ref<Probe> watcher = Started("watcher");
        Probe* probe = Started("p").Get();
        killer(probe, [object = Ref<GameObject>(&probe->GetObject())] { DestroyImmediate(object); });
        const Task<> waiting = watcher->NoteResult(probe->NoteAfter(200, "task"));
        // The timer, the tween and the subscription would each leave a note if they outlived the
        // probe.
        Every(probe, 0.2, [probe] { probe->Note("timer"); });
        Tweens::Scale(probe, &probe->GetTransform(), Vec3(2), 0.2f).OnComplete([probe] { probe->Note("tween"); });
        cell.SubscribeToChanges(probe, [probe](int) { probe->Note("cell"); });

        Step(2);
        // Sets off the fourth killer, which was subscribed ahead of the note above. The probe dies
        // in the middle of the delivery, and its second subscription must then be passed over.
        cell.Add(1);
        Pass(1);
        EXPECT_THAT(events, ElementsAre("p disable", "p destroy"));
        // The watcher is still alive, but the task it awaited died with p, so its own task ends as
        // failed.
        EXPECT_TRUE(waiting.HasFailed());
    }
}

TEST_F(SceneTest, AFailureIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> probe = Started("p");
    probe->RunAfter(10, [] { throw std::runtime_error("in a task"); });
    // A timer that belongs to no object must have its exception caught as well.
    After(nullptr, 0.01, [] { throw std::runtime_error("in a timer"); });
    probe->NoteAfter(10, "still runs");
    Step();
    EXPECT_THAT(TakeExceptions(), ElementsAre("in a task", "in a timer"));
    // There is no "resumed", since the exception ended that task, and the task due after both
    // failures still ran in the same frame.
    EXPECT_THAT(events, ElementsAre("p still runs"));
}

TEST_F(SceneTest, WidgetsAreChangedByTheirUsersAndClonesReferToThemselves) {
    const Ref<GameObject> source = Spawn(R"xml(
        <Object name="Panel" size="1000 500">
          <Object use="TestRow" p.count="3" p.word="row" anchor="fill-top">
            <Probe call="Badge:Probe.Note(called)"/>
            <Object name="Body/Badge"><Probe style="Loud"/></Object>
            <Object name="Extra" remove="true"/>
          </Object>
        </Object>)xml");
    const Ref<GameObject> clone = Instantiate(*source);
    // Destroyed before anything is checked, so a reference in the clone that still pointed into
    // the source would now be null.
    DestroyImmediate(source);

    const Ref<Probe> row = clone->GetComponentInChildren<Probe>();
    EXPECT_EQ(row->word, "row");
    EXPECT_EQ(row->other->tint, (Color{1, 0, 0, 0.5f}));
    ASSERT_EQ(row->friends.size(), 3u);
    EXPECT_EQ(row->friends[2]->GetPath(), "Panel/TestRow/Slot3");
    EXPECT_FALSE(row->GetTransform().Find("Extra"));
    // The rectangle is 980 wide, 10 less on either side than the panel's 1000, so the stretched
    // layout has survived the cloning.
    EXPECT_EQ(row->other->GetRectTransform().GetWorldRect(), (Rect{{-490, 170}, {490, 230}}));
    row->call.Invoke();
    // Only the last entry counts here, because the list already holds the notes of both copies
    // waking. The call has to reach the Badge of the clone.
    EXPECT_EQ(events.back(), "HEY called");
}

TEST_F(SceneTest, BrokenContentNamesItsFileLineAndField) {
    // Each pair holds markup and a part of the message it must raise. The table case has to name
    // the line of the JSON file and not that of the markup that refers to it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<Object>\n<Nonesuch/></Object>", "text:2: there is no component class Nonesuch"},
        {"<Object><Probe word='a'\n wrod='b'/></Object>", "text:2: Probe: wrod: Probe has no such field"},
        {"<Object><Probe other='Nobody'/></Object>", "other: there is no object \"Nobody\""},
        {"<Object><Probe other='@Nowhere'/></Object>", "address \"Nowhere\""},
        {"<Object><Probe tint='mauvish'/></Object>", "tint: expected a colour"},
        {"<Object><Probe call='Probe.Missing'/></Object>", "no callable method Missing"},
        {"<Object>\n\n<Object use='TestRow' p.cuont='1'/></Object>", "text:3: p.cuont"},
        {"<Object use='TestRow'><Object name='Body/Nothing'/></Object>", "Body/Nothing"},
        {"<Object><Probe table='tables/broken.json'/></Object>", "tables/broken.json:5: numbers/2: expected a number"},
        {"<Object>\n<Probe></Object>", "text:2:"}};
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&xml = xml] { Spawn(xml); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    // None of the failed spawns may leave a half-built object behind.
    EXPECT_EQ(GameObject::LiveCount(), 0);
}

TEST_F(SceneTest, ASceneReplacesAllButTheKeptObjectsOnceItMayActivate) {
    Scenes::LoadNow("First");
    // Early can name Late although Late has not woken yet. Each object is enabled right after its
    // own Awake, before the next one wakes.
    EXPECT_THAT(events, ElementsAre("early awake beside late", "early enable", "late awake", "late enable"));
    Scenes::Keep(*GameObject::Find("Late"));

    const auto load = Scenes::LoadAsync("Second");
    load->allowActivation = false;
    // Five frames are allowed to pass to show that the finished load really waits: the old scene
    // stays until activation is permitted.
    Step(5);
    EXPECT_TRUE(GameObject::Find("Early"));
    load->allowActivation = true;
    Step();
    EXPECT_FALSE(GameObject::Find("Early"));
    EXPECT_TRUE(GameObject::Find("Late") && GameObject::Find("Newcomer"));

    // Once forgotten, Late is an ordinary object again and goes with the next load.
    Scenes::ForgetKept();
    Scenes::LoadNow("Second");
    EXPECT_FALSE(GameObject::Find("Late"));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlacement) {
    const Ref<GameObject> parent = Spawn("<Object position='1 2 3' rotation='0 90 0' scale='2'/>");
    Transform& child = Spawn("<Object position='5 0 0'/>")->GetTransform();
    child.SetParent(&parent->GetTransform());
    EXPECT_LT(glm::distance(child.GetPosition(), Vec3(5, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);
    parent->GetTransform().SetPosition({1, 12, 3});
    // The child started at height 0 under a parent at height 2, and the parent has risen by 10.
    // The child must rise by the same 10, whatever its parent's scale of 2.
    EXPECT_NEAR(child.GetPosition().y, 10, 1e-5f);
    // Would make the parent a child of its own child, a loop that the transform has to refuse.
    EXPECT_THROW(parent->GetTransform().SetParent(&child), std::logic_error);
}

} // namespace
} // namespace fh

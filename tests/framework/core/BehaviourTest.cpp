/*
 * Checks when behaviours become ready, in which order their hooks run, and how services are found,
 * replaced and withdrawn. Small services wait for one another through injected members, and
 * register themselves once they are ready, which may in turn ready those that wait for them.
 * Nearly all hooks write to one shared list of events, so most tests compare a whole sequence at
 * once. Each test starts with an empty list and a context of its own.
 */
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "framework/core/CoreDependencyContext.h"
#include "framework/core/DependencyProvider.h"
#include "framework/core/Singleton.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace fh {
namespace {

using testing::ElementsAre;

// Outlives the tests, as it is global, so the fixture clears it before each one.
std::vector<std::string> events;

/// Registers itself once it is ready, and notes its hooks.
template <class Self>
class Service : public ZORBehaviour {
public:
    int updates = 0;

    void Note(std::string_view event) { events.push_back(fmt::format("{} {}", GetName(), event)); }
    void OnDependenciesReady() override {
        // Noted before registering, because registering can ready other services on the spot. The
        // list then shows a service ahead of those that waited for it.
        Note("ready");
        // Registers under the concrete type, which is the type that others ask for.
        LocalContext().Register(static_cast<Self*>(this));
    }
    void ZORUpdate() override { ++updates; }
    void OnUnload() override { Note("unload"); }
    void ZOROnDestroy() override { Note("destroy"); }
};

class Mine : public Service<Mine> {};

class Forge : public Service<Forge> {
public:
    static void Describe(Type<Forge>& type) { type.Inject("mine", &Forge::mine); }
    Ref<Mine> mine;
};

// Needs the forge, which needs the mine itself, so the two make a chain with the mine at its end.
class Armoury : public Service<Armoury> {
public:
    static void Describe(Type<Armoury>& type) {
        type.Inject("forge", &Armoury::forge);
        type.Inject("mine", &Armoury::mine);
    }
    Ref<Forge> forge;
    Ref<Mine> mine;
};

/// Relies on its service in every hook the frame loop calls.
class Smith : public Service<Smith> {
public:
    static void Describe(Type<Smith>& type) { type.Inject("mine", &Smith::mine); }
    Ref<Mine> mine;
    // Grows by 1 for a hook called with the service and by 1000 for one without. A total between 0
    // and 1000 thus proves that hooks ran and that none came too early.
    int frames = 0;

    void ZORStart() override { Note(mine->GetName() + " start"); }
    void FixedUpdate() override { frames += mine ? 1 : 1000; }
    void Update() override { frames += mine ? 1 : 1000; }
    void LateUpdate() override { frames += mine ? 1 : 1000; }
    void OnApplicationPause(bool) override { Note(mine->GetName() + " pause"); }
};

/// Keeps the books in the device's preferences once the mine is there.
class Clerk : public Service<Clerk> {
public:
    static void Describe(Type<Clerk>& type) {
        type.Inject("preferences", &Clerk::preferences);
        type.Inject("mine", &Clerk::mine);
    }
    Ref<Preferences> preferences;
    Ref<Mine> mine;
};

class Hen;
class Egg : public Service<Egg> {
public:
    static void Describe(Type<Egg>& type);
    Ref<Hen> hen;
};
class Hen : public Service<Hen> {
public:
    static void Describe(Type<Hen>& type) { type.Inject("egg", &Hen::egg); }
    Ref<Egg> egg;
};
// Stands below both classes because each refers to the other, and Hen is only declared where Egg
// is defined.
void Egg::Describe(Type<Egg>& type) {
    type.Inject("hen", &Egg::hen);
}

class Herald : public Singleton<Herald> {
public:
    void Initialize() override { events.emplace_back("initialize"); }
    void Deinitialize() override { events.emplace_back("deinitialize"); }
};

class MineProvider : public DependencyProviderComponent {
    void SetUpDependencies() override {
        events.push_back(GetName() + " set up");
        // Registers the mine on its own object, if there is one. A provider without it offers
        // nothing itself.
        if (const Ref<Mine> mine = GetComponent<Mine>())
            RegisterDependency(TypeOf<Mine>(), mine);
    }
};

const RegisterType<Mine, ZORBehaviour> kMine("Mine");
const RegisterType<Forge, ZORBehaviour> kForge("Forge");
const RegisterType<Armoury, ZORBehaviour> kArmoury("Armoury");
const RegisterType<Egg, ZORBehaviour> kEgg("Egg");
const RegisterType<Smith, ZORBehaviour> kSmith("Smith");
const RegisterType<Hen, ZORBehaviour> kHen("Hen");
const RegisterType<Clerk, ZORBehaviour> kClerk("Clerk");
const RegisterType<Herald, Singleton<Herald>> kHerald("Herald");
const RegisterType<MineProvider, DependencyProviderComponent> kMineProvider("MineProvider");

class BehaviourTest : public EngineTest {
protected:
    BehaviourTest() {
        events.clear();
        // The newest context is the one that components added later use, so it has to exist before
        // a test adds any.
        Add<CoreDependencyContext>("context");
    }

    template <class T>
    static Ref<T> Add(std::string name) {
        return GameObject::Create(std::move(name))->AddComponent<T>();
    }

    static DependencyContext& Context() { return *CoreDependencyContext::StaticContext(); }
};

TEST_F(BehaviourTest, OneRegistrationReadiesTheWholeChainInSlotOrder) {
    const Ref<Forge> gone = Add<Forge>("gone");
    const Ref<Armoury> armoury = Add<Armoury>("armoury");
    Add<Forge>("second");
    // Frees a place that the next forge takes. The one named "first" is therefore readied before
    // "second", although it is added after it.
    DestroyImmediate(&gone->GetObject());
    Add<Forge>("first");
    Step();
    EXPECT_EQ(armoury->updates, 0);
    // The forge is missing too, but it only waits for the mine. The report ends with what nothing
    // else can supply.
    EXPECT_THAT(CoreDependencyContext::WaitingReport(), testing::EndsWith("Leaf dependencies: Mine, "));

    events.clear();
    int changes = 0;
    Context().DependenciesChanged.Add(nullptr, [&] { ++changes; });
    const Ref<Mine> mine = Add<Mine>("mine");
    // All of this happens within the one call that adds the mine, with no frame between. The
    // armoury comes last, since it needs a forge to be registered.
    EXPECT_THAT(events, ElementsAre("mine ready", "first ready", "second ready", "armoury ready"));
    // The listeners are told once for the whole chain, not once for each service in it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(armoury->mine, mine);
    // Of two services of one type, the one registered last is handed out.
    EXPECT_EQ(armoury->forge->GetName(), "second");

    Step(2);
    armoury->SetEnabled(false);
    Step(2);
    // Two frames while enabled, none while waiting or disabled.
    EXPECT_EQ(armoury->updates, 2);
}

TEST_F(BehaviourTest, TheDevicesServicesAreInjectedAtOnceInEveryContext) {
    const auto preferences = Preferences::CreateDefault();
    Platform::Replace<Preferences>(preferences);
    const Ref<Clerk> early = Add<Clerk>("early");
    EXPECT_EQ(early->preferences.Get(), preferences.get()) << "filled before the other service comes";
    // One member is filled, but the clerk is not ready until the other is there as well.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Context().TryGet<Mine>());
    EXPECT_EQ(Context().TryGet<Preferences>().Get(), preferences.get());

    Add<Mine>("mine");
    EXPECT_THAT(events, ElementsAre("mine ready", "early ready"));

    // A new context starts without the old mine, so it needs one of its own, while the device's
    // preferences are there from the start.
    Add<CoreDependencyContext>("next");
    Add<Mine>("next mine");
    const Ref<Clerk> late = Add<Clerk>("late");
    EXPECT_EQ(late->preferences.Get(), preferences.get());
    EXPECT_EQ(late->mine->GetName(), "next mine");
}

TEST_F(BehaviourTest, ABehaviourGetsNoStartFrameOrPauseUntilItsServicesCame) {
    const Ref<Smith> smith = Add<Smith>("smith");
    Pass(0.5);
    // Neither half a second of frames nor a pause may reach the smith yet. Its start and pause
    // hooks use the mine without a check, so an early call would fail.
    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(false);
    EXPECT_EQ(smith->frames, 0);
    EXPECT_TRUE(TakeExceptions().empty());

    Add<Mine>("mine");
    EXPECT_THAT(events, ElementsAre("mine ready", "smith ready"));
    // The start comes with the next frame, not when the service arrives, and goes before the
    // pause.
    Step();
    FrameLoop::SetPaused(true);
    EXPECT_GT(smith->frames, 0);
    EXPECT_LT(smith->frames, 1000);
    EXPECT_THAT(events, ElementsAre("mine ready", "smith ready", "smith mine start", "smith mine pause"));
}

TEST_F(BehaviourTest, DestructionUnloadsThenCleansUpAndWithdrawsRequests) {
    const Ref<Mine> mine = Add<Mine>("mine");
    mine->AddCleanup([] { events.emplace_back("a"); });
    mine->AddCleanup([] { events.emplace_back("b"); });
    // Still open when the mine is destroyed. It must go with its owner, so "called back" is
    // missing from the list although forges come later.
    mine->RequestType(typeid(Forge), [](Ref<Object>) { events.emplace_back("called back"); });
    DestroyImmediate(mine);
    // The registration ends with the object, so asking for it throws.
    EXPECT_THROW(Context().Get<Mine>(), std::out_of_range);

    Add<Mine>("mine2")->RequestType(typeid(Forge), [](Ref<Object>) { events.emplace_back("once"); });
    Add<Forge>("forge");
    Add<Forge>("forge2");
    // The unload comes before the destroy, and the cleanups follow in the order they were added.
    // The request of the second mine is answered by the first forge only.
    EXPECT_THAT(events, ElementsAre("mine ready", "mine unload", "mine destroy", "a", "b", "mine2 ready", "forge ready",
                                    "once", "forge2 ready"));
}

TEST_F(BehaviourTest, MisuseAndCyclesAreReported) {
    // A service cannot be registered under a type that it is not.
    EXPECT_THROW(Context().Register(Add<Mine>("mine"), TypeOf<Forge>()), std::invalid_argument);
    const Ref<Egg> egg = Add<Egg>("egg");
    // Egg and hen wait for each other, so neither becomes ready. The message traces the path back
    // to where it started.
    Add<Hen>("hen");
    EXPECT_THAT(
        [&] { Context().CheckCyclicDependencies(*egg, ZORDependencyCache::GetDependencyMembers(egg->GetType())); },
        testing::ThrowsMessage<CyclicDependencyException>("Egg -> Hen -> Egg"));
}

TEST_F(BehaviourTest, ANewContextHidesTheOldServicesAndARootCanBeUnloaded) {
    const Ref<Mine> mine = Add<Mine>("mine");
    Add<CoreDependencyContext>("newer");
    // The old mine still exists, but the forge looks in the newer context and does not find it.
    EXPECT_FALSE(Add<Forge>("forge")->DependenciesReadied());

    // The mine keeps to the context it was registered in. Unloading it there removes the
    // registration and ends its updates, so the frame that follows does not count.
    mine->LocalContext().UnloadRoot(*mine);
    Step();
    EXPECT_FALSE(mine->LocalContext().TryGet<Mine>());
    EXPECT_EQ(mine->updates, 0);
}

TEST_F(BehaviourTest, ASingletonIsAdoptedKeptAndMissedUntilTheNextOneWakes) {
    UseFixture("scenes");
    const Ref<Herald> first = Add<Herald>("first");
    const Ref<Herald> duplicate = Add<Herald>("duplicate");
    Step();
    // The second one is removed within a frame and leaves no event, so the list below has a single
    // initialize.
    EXPECT_FALSE(duplicate);
    Scenes::LoadNow("Second");
    // The first one survives the change of scene.
    EXPECT_EQ(Herald::Instance(), first);
    EXPECT_EQ(Herald::Instance(), first);

    DestroyImmediate(&first->GetObject());
    // Once it has been destroyed, asking for it gives nothing and does not create another.
    EXPECT_FALSE(Herald::Instance());
    EXPECT_THAT(events, ElementsAre("initialize", "deinitialize"));

    // After a reset the next request creates a new one, placed under the object of that name.
    Herald::ResetSingleton();
    GameObject::Create("GlobalManagers");
    EXPECT_EQ(Herald::Instance()->GetObject().GetPath(), "GlobalManagers/Herald(Singleton)");
}

TEST_F(BehaviourTest, ProvidersAreSetUpFromTheTopAndAskUpward) {
    const Ref<GameObject> top =
        Spawn("<Object name='top'><MineProvider/><Mine/><Object name='low'><MineProvider/></Object></Object>");
    const Ref<MineProvider> low = top->GetTransform().GetChild(0).GetComponent<MineProvider>();
    // The upper provider is set up and its mine readied before the lower one begins, so what lies
    // above is there to be asked for.
    EXPECT_THAT(events, ElementsAre("top set up", "top ready", "low set up"));
    // The lower object has no mine, so the request goes up to its parent. A type that neither has
    // gives an empty result, while a bare provider throws.
    EXPECT_EQ(low->GetDependency<Mine>(), top->GetComponent<Mine>());
    EXPECT_FALSE(low->GetDependency<Forge>());
    EXPECT_THROW(DependencyProvider().GetDependency<Mine>(), MissingDependencyException);
}

} // namespace
} // namespace fh

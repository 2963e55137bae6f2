/*
 * Exercises the message bus, analytics tracking, data bindings, reactive collections and selection
 * contexts, mostly through observable sums. Each test gets a live Tracker behaviour and a handler
 * that adds what it receives to a shared total. Amounts are usually distinct powers of ten, so the
 * total itself tells which publishes arrived and which were dropped. Subscriptions belong either
 * to the bus directly or to the tracker, whose destruction must end them.
 */
#include "framework/core/messaging/AnalyticService.h"
#include "framework/core/messaging/DataBinding.h"
#include "framework/screens/ViewModels.h"
#include "tests/support/EngineTest.h"

namespace fh {
namespace {

// Only NewLevel carries the parameter attribute. Secret is reflected but unmarked, so its value
// must not turn up in the tracked text.
struct LevelUpEvent {
    static void Describe(Type<LevelUpEvent>& type) {
        Reflect(type).Mark(AnalyticEventAttribute{});
        type.Field("NewLevel", &LevelUpEvent::NewLevel).With(AnalyticEventParameterAttribute{});
        type.Field("Secret", &LevelUpEvent::Secret);
    }

    int NewLevel = 0;
    int Secret = 0;
};

// Flattens each tracked event into one string, the name followed by " key=value" pairs, so a test
// can compare it whole. The using declarations let tests subscribe and bind on the behaviour's
// behalf from outside.
class Tracker : public AnalyticService {
public:
    using ZORBehaviour::BindType;
    using ZORBehaviour::Subscribe;
    using ZORBehaviour::Unsubscribe;

    void TrackEvent(const std::string& eventName, const Parameters& parameters) override {
        tracked += eventName;
        for (const auto& [key, value] : parameters.value())
            tracked += fmt::format(" {}={}", key, value.As<int>());
    }
    void TrackUserProperty(const std::string&, const std::string&) override {}

    std::string tracked;
};

const RegisterType<Tracker, AnalyticService> kTracker("Tracker");

class MessagingTest : public EngineTest {
protected:
    ContextualPubSub& bus = ContextualPubSub::Instance();
    Ref<Tracker> tracker = GameObject::Create("tracker")->AddComponent<Tracker>();
    int total = 0;
    // Kept as a member because unsubscribing needs the same handler that was subscribed.
    Handler<int> add{[this](int amount) { total += amount; }};
};

TEST_F(MessagingTest, ChannelsAreSeparateAndGoWithTheirLastHandler) {
    const Ref<GameObject> room = GameObject::Create("room");
    bus.Subscribe(add);
    bus.Subscribe(add, room.Get());
    bus.Publish(1);
    bus.Publish(10, room.Get());
    // No handler listens on the tracker's channel, so 100 is lost and the total is 1 + 10 = 11.
    bus.Publish(100, tracker.Get());
    EXPECT_EQ(total, 11);
    bus.Unsubscribe(add, room.Get());
    // The subscription made without a context is still in place here, so the count covers context
    // channels only.
    EXPECT_EQ(bus.AggregatorCount(), 0);

    bus.Subscribe(add, nullptr);
    bus.Subscribe(add, 5);
    EXPECT_EQ(Logged("context object is null"), 1);
    EXPECT_EQ(Logged("cannot be value type"), 1);

    bus.Subscribe(add, room.Get());
    Destroy(room);
    bus.CleanContext();
    Step(10);
    EXPECT_EQ(Logged("Context Cleaned : 0"), 1);
}

TEST_F(MessagingTest, ABehaviourReleasesEverySubscriptionEvenOfOneHandlerTwice) {
    const Ref<GameObject> room = GameObject::Create("room");
    tracker->Subscribe(add);
    tracker->Subscribe(add);
    tracker->Subscribe(add, room.Get());
    // Removes one of the two equal subscriptions. The other still receives the 1, which makes the
    // total 1 and not 2 or 0.
    tracker->Unsubscribe(add);
    bus.Publish(1);
    // The room goes first, so the tracker has to release a subscription whose context is already
    // gone.
    DestroyImmediate(room);
    DestroyImmediate(tracker);
    bus.Publish(10);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(bus.AggregatorCount(), 0);
}

TEST_F(MessagingTest, MarkedMessagesBecomeAnalyticsEvents) {
    // An int carries no analytics mark, so this publish leaves no trace in the tracked text.
    bus.Publish(7);
    bus.Publish(LevelUpEvent{3, 4});
    // The type name loses its Event ending and turns into snake case, as the field name does:
    // NewLevel = 3 becomes new_level=3.
    EXPECT_EQ(tracker->tracked, "level_up new_level=3");
    EXPECT_TRUE(tracker->LocalContext().TryGet<AnalyticService>());
}

TEST_F(MessagingTest, ABindingGetsTheLatestValueAndEndsWithItsBehaviour) {
    LazyDataInlet<int> inlet;
    inlet.UpdateValue(1);
    inlet.UpdateValue(10);
    // Binding late delivers just the latest value, 10, and not the earlier 1.
    tracker->BindType<int>([this](int amount) { total += amount; });
    // Disposing the registry cuts off inlets made afterwards, so 5000 never arrives, but the
    // existing inlet keeps its binding and delivers 100. With 1000 sent after the tracker's end,
    // the total is 10 + 100 = 110.
    DataBindingRegistry::Instance()->Dispose();
    LazyDataInlet<int>().UpdateValue(5000);
    inlet.UpdateValue(100);
    DestroyImmediate(tracker);
    inlet.UpdateValue(1000);
    EXPECT_EQ(total, 110);

    // The temporary dies at the end of the statement without having been disposed, which is what
    // gets logged.
    DisposableAction([] {});
    EXPECT_EQ(Logged("Leaked Disposable Action: $"), 1);
}

TEST_F(MessagingTest, ReactiveCollectionsNotifyAsTheyPromise) {
    const ReactiveList<int> list(std::vector{1, 2, 3, 4});
    ReactiveListFilter<int> even(list, [](int value) { return value % 2 == 0; });
    even.SubscribeToChanges(nullptr, [this](const auto&) { ++total; });
    list.Add(6);
    EXPECT_FALSE(list.Remove(9));
    list.Set({1, 2, 3, 4, 6});
    ArrayIndexReactiveProperty<int>{list, 0}.Set(8);
    // A disposed filter no longer follows its source and keeps its last contents through the
    // Clear. Those are 8, which replaced the 1 at index 0, then 2, 4 and 6, with the odd 3 left
    // out.
    even.Dispose();
    list.Clear();
    EXPECT_EQ(even.Value(), (std::vector{8, 2, 4, 6}));
    EXPECT_EQ(total, 3);
    // With the list empty, index 0 reads as having no value, whereas removing at that index
    // throws.
    EXPECT_FALSE((ArrayIndexReactiveProperty<int>{list, 0}.HasValue()));
    EXPECT_THROW(list.RemoveAt(0), std::out_of_range);

    const Cell<int> cell(1);
    const ReactiveListSingleItem<int> single(cell);
    cell.Set(2);
    EXPECT_EQ(single.Value(), std::vector{2});

    const DictionaryValueReactiveProperty<int, int> entry{std::make_shared<ReactiveDictionary<int, int>>(), 7};
    entry.Subscribe(nullptr, [this](int value) { total = value; });
    // Key 7 is absent until this Set. Creating the entry does not reach the subscriber, so the
    // total stays 3 from above, and only the change to 60 is reported.
    entry.Set(50);
    EXPECT_EQ(total, 3);
    entry.Set(60);
    EXPECT_EQ(total, 60);

    const CastedReactiveProperty<IModel, CommonModel> casted;
    EXPECT_THROW(casted.Set(std::make_shared<ListModel<int>>()), InvalidCast);
    // The sum wraps in 32 bits: 2147483647 + 527 - 4294967296 = -2147483122.
    EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode({std::numeric_limits<int>::max()}), -2147483122);
}

TEST_F(MessagingTest, OneItemOfAContextIsSelected) {
    const auto context = std::make_shared<SelectionViewContext<char>>(Cell('b'));
    SelectableInContext<char> a('a', context);
    SelectableInContext<char> b('b', context);
    EXPECT_TRUE(b.Selected().Value());
    a.Select();
    // Deselecting the current item changes nothing, so the context is not left without a
    // selection. Selecting another item is what moves it, as it did from b to a.
    a.Deselect();
    EXPECT_TRUE(a.Selected().Value());
    EXPECT_FALSE(b.Selected().Value());

    const ReactiveListModel<int> model(std::vector{1});
    model.ReactiveModels().Add(2);
    EXPECT_EQ(model.Models(), (ReactiveCollectionModel<int>({1, 2}).Models().Value()));
}

} // namespace
} // namespace fh

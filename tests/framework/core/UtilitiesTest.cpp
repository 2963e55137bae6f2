/*
 * Checks the general helpers: reflection by name, text conversion, list and stack operations,
 * stored collections, encryption, and walking and fitting of scene objects. Small described types
 * feed the reflection tests, while the scene tests spawn their objects from markup. Many cases use
 * inputs where two plausible behaviours would give different results, such as equal sort keys,
 * repeated elements or names differing only in case.
 */
#include "engine/core/Json.h"
#include "framework/core/collections/Dictionaries.h"
#include "framework/core/collections/ListExtensions.h"
#include "framework/core/collections/Stacks.h"
#include "framework/core/utilities/FileEncrypted.h"
#include "framework/core/utilities/GameObjectUtils.h"
#include "framework/core/utilities/GeometryExtensions.h"
#include "framework/core/utilities/StringExtensions.h"
#include "framework/core/utilities/ValueUtilities.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace fh {
namespace {

using testing::ElementsAre;
using Ints = std::vector<int>;
using UtilitiesTest = InterfaceTest;

enum class Door { Jammed = -1, Open = 1, Locked = 2 };
// The numbers must agree with the enumerators. Locked needs none because it follows Open=1
// directly.
constexpr std::string_view EnumNames(Door) {
    return "Jammed=-1 Open=1 Locked";
}

struct Hut {
    static void Describe(Type<Hut>& type) { type.Field("count", &Hut::count); }

    int count = 0;
};

// Has a property Count beside the inherited field count, names that differ only in case. The
// setter stores twice its argument, so a test can tell whether a write went through the property
// or straight to the field.
struct Inn : Hut {
    static inline int guests = 0;
    static constexpr int kBeds = 4;

    // doubled is left out of the description, so it can be changed by name only through Count or
    // SetCount.
    static void Describe(Type<Inn>& type) {
        type.Extends<Hut>();
        type.Field("sign", &Inn::sign);
        type.Method("SetCount", &Inn::SetCount);
        Reflect(type).Property("Count", &Inn::Count, &Inn::SetCount);
        Reflect(type).Static("guests", &guests);
        Reflect(type).Static("kBeds", &kBeds);
    }

    int Count() const { return doubled; }
    void SetCount(int value) { doubled = 2 * value; }

    std::string sign = "ale";
    int doubled = 0;
};

std::vector<std::string> NamesOf(const Members& members) {
    std::vector<std::string> names;
    for (const Member* member : members)
        names.push_back(member->name);
    return names;
}

TEST_F(UtilitiesTest, MembersAreListedReadAndWrittenByName) {
    using namespace ReflectionUtils;
    const TypeInfo& type = TypeOf<Inn>();
    // Fields come base type first, with statics after the instance fields, and the property is not
    // among them. The next call puts properties first and inherited members last.
    EXPECT_THAT(NamesOf(GetAllFields(&type)), ElementsAre("count", "sign", "guests", "kBeds"));
    EXPECT_THAT(NamesOf(GetPropertyAndFieldInfos(type)), ElementsAre("Count", "sign", "guests", "kBeds", "count"));
    // kBeds is constant and therefore does not count as mutable.
    EXPECT_THAT(NamesOf(AssemblyExtensions::GetMutableStaticFields(type)), ElementsAre("guests"));
    EXPECT_THAT([&] { GetMemberType(*GetMethodInfos(type).front()); },
                testing::ThrowsMessage<InvalidCast>("Unexpected MemberInfo.MemberType: Method"));

    Inn inn;
    // The name matches both the field and the property when case is ignored, and both are written:
    // count becomes 3 and doubled becomes 6. The read below answers from the field, hence 3 and
    // not 6.
    SetValue(&inn, "COUNT", AnyValue::Of(3));
    EXPECT_EQ(GetValue(&inn, "Count").As<int>(), 3);
    EXPECT_EQ(inn.doubled, 6);
    SetMethodValue(&inn, "setcount", std::array{AnyValue::Of(5)});
    EXPECT_EQ(inn.doubled, 10);
    EXPECT_THROW(SetValue(&inn, "sign", AnyValue::Of(3)), InvalidCast);
    // A null object gives an empty result instead of an error.
    EXPECT_FALSE(GetValue(nullptr, "count"));
    EXPECT_EQ(GetIndexValue(AnyValue::Of(Ints{4, 5}), "", 1).As<int>(), 5);
    // The type itself is not counted among its subclasses.
    EXPECT_THAT(GetSubclassesOfTypeInSameAssembly(&TypeOf<Transform>()), ElementsAre(&TypeOf<RectTransform>()));

    const auto* doors = static_cast<const EnumCodec*>(&CodecOf<Door>());
    // Jammed comes last although -1 is the smallest value, as if the values were ordered unsigned.
    EXPECT_THAT(EnumUtilities<Door>::GetValuesExcept({Door::Locked}), ElementsAre(Door::Open, Door::Jammed));
    // Names in a comma-separated list are combined as bits: 1 | 2 = 3.
    EXPECT_EQ(TryParseEnum(doors, "Open, Locked"), 3);
    // Parsing respects case, so this name is not found. The result then falls back to 1, the value
    // of Open, and the failure is logged.
    EXPECT_EQ(TryParseEnum(doors, "locked"), 1);
    EXPECT_EQ(Logged("[ENUM PARSE FAILED] Could not find value. locked in type "), 1);

    EXPECT_EQ(GameObjectUtils::EstimateMonoSizeOfObject(&inn, true, false), 8 + 4 + 8 + 3);
    EXPECT_EQ(GameObjectUtils::EstimateMonoSizeOfObject(&inn, false, true), 0);
}

TEST_F(UtilitiesTest, TextsAreCutConvertedAndDecoded) {
    using namespace StringExtensions;
    const DateTime time(2027, 1, 4, 15, 5, 9);
    // Both & and ; separate pairs. The repeated a is joined to "1,3", c without a value becomes
    // empty, d is split at its first = only, the pair without a key is dropped and the fragment
    // after # is ignored.
    const auto query = UriUtilities::DecodeQueryParameters("http://host/p?a=1&b=2;a=3&c&d=x=y&==#e");
    // The three dots count towards the length, so five characters keep only "ab". Length is
    // measured in characters and not bytes: "ñandú" takes seven bytes in UTF-8 but is not cut. In
    // snake case each capital starts a word and a digit does not, while a lone letter stays as it
    // is. The offset is only printed and does not shift the hour, so 15 stays 3 PM.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Truncate("abcdefgh", 5), "abcde"},
        {Truncate("abcdefgh", 5, true), "ab..."},
        {Truncate("ñandú", 5, true), "ñandú"},
        {CamelCaseToSnakeCase("A"), "A"},
        {CamelCaseToSnakeCase("HPBar"), "h_p_bar"},
        {CamelCaseToSnakeCase("levelUp2X"), "level_up2_x"},
        {ToStringInvariantCulture(time), "01/04/2027 15:05:09"},
        {ToStringInvariantCulture(time, TimeSpan::FromHours(-3.5), "ddd d MMMM 'at' h tt zzz"),
         "Mon 4 January at 3 PM -03:30"},
        {ToJson(query), R"({"a":"1,3","b":"2","c":"","d":"x=y"})"},
        {HashUtilities::ComputeMD5(""), "d41d8cd98f00b204e9800998ecf8427e"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(UtilitiesTest, ListsAreSortedIntoResizedAndSearched) {
    using namespace ListExtensions;
    // Keys are the tens, so the units tell equal keys apart.
    const std::vector<std::tuple<Ints, int, bool, Ints>> insertions{{{10, 30, 50}, 31, true, {10, 30, 31, 50}},
                                                                    {{10, 30}, 0, true, {0, 10, 30}},
                                                                    {{10}, 90, true, {10, 90}},
                                                                    {{50, 30}, 51, false, {51, 50, 30}},
                                                                    {{50, 30}, 40, false, {50, 40, 30}},
                                                                    {{50, 30}, 31, false, {50, 30, 31}}};
    // The list is copied out of the case, so it can be modified. An equal key goes after its peer
    // when ascending (30, 31). When descending it depends on the place: 51 lands before a leading
    // 50, but 31 after a trailing 30.
    for (auto [list, item, ascending, expected] : insertions) {
        AddSorted(
            list, item, [](int value) { return value / 10; }, ascending);
        EXPECT_EQ(list, expected);
    }

    Ints list{1, 2, 3, 4};
    // Shrinking drops items from the front and changes the list in place, so the next call starts
    // from 3, 4.
    EXPECT_EQ(Resize(list, 2, ListResizeStrategy::FromFirstItems), (Ints{3, 4}));
    // Index 3 lies beyond the end, so the list grows to reach it and the gap at index 2 is filled
    // with 0.
    ForceUpdate(list, 3, 9);
    EXPECT_EQ(ToString2(list), "[3,4,0,9]");
    // Of equal minima the first one wins.
    EXPECT_EQ(MinIndex(Ints{3, 1, 2, 1}), 1);
    // The requested 100 items are clipped to the single one left from index 3.
    EXPECT_EQ(GetRangeSafe(list, 3, 100), Ints{9});
    // Only the first two items are added, and the sum wraps around on overflow instead of failing.
    EXPECT_EQ(Sum({std::numeric_limits<int>::max(), 1, 5}, 2), std::numeric_limits<int>::min());
    // Without a comparer, order and repetition do not matter, so both lists count as {1, 2}. With
    // one, items are compared place by place and the first mismatch is logged with its index.
    EXPECT_TRUE(ElementEquals(Ints{1, 1, 2}, Ints{1, 2, 2}));
    EXPECT_FALSE(ElementEquals(Ints{1, 1, 2}, Ints{1, 2, 2}, std::equal_to()));
    EXPECT_EQ(Logged("Element 1th not equal: 1 vs 2"), 1);

    Shuffle(list);
    // Passing true takes the picks out of the list. Three picks and one more therefore yield each
    // item exactly once and leave the list empty.
    Ints picks = ListExtensions::Random(list, 3, true);
    picks.push_back(ListExtensions::Random(list, true));
    EXPECT_THAT(picks, testing::UnorderedElementsAre(3, 4, 0, 9));
    EXPECT_TRUE(list.empty());
}

TEST_F(UtilitiesTest, StacksAndStoredCollectionsKeepTheirOrder) {
    SlightlyBetterStack<char> stack;
    for (const char letter : {'a', 'b', 'a'})
        stack.Push(letter);
    // Removes the oldest a, at the bottom, so the one pushed last is still on top.
    stack.Remove('a');
    EXPECT_EQ(stack.Pop(), 'a');
    EXPECT_EQ(stack.Pop(), 'b');
    EXPECT_THAT([&] { stack.Peek(); }, testing::ThrowsMessage<std::logic_error>("Stack empty."));

    SerializableDictionary<std::string, int> dictionary;
    // The second x overwrites the value but keeps the first one's position, and z is dropped
    // because it has no value. OnBeforeSerialize must run before writing, since it rebuilds the
    // key and value lists from the dictionary.
    FromJson(R"({"keys":["x","y","x","z"],"values":[1,2,3]})", dictionary);
    dictionary.OnAfterDeserialize();
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(ToJson(dictionary), R"({"keys":["x","y"],"values":[3,2]})");

    SerializableStack<int> stored;
    stored.assign({1, 2});
    stored.OnBeforeSerialize();
    stored.OnAfterDeserialize();
    EXPECT_EQ(stored.back(), 2);

    const ReadOnlyDictionaryWrapper<std::string, int, double> view(
        std::make_shared<OrderedMap<std::string, int>>(dictionary));
    EXPECT_THAT(view.Values(), ElementsAre(3.0, 2.0));
    GenericDictionary mixed;
    mixed.Add(1, 'c');
    // The stored char is not converted when asked for as an int.
    EXPECT_FALSE(mixed.GetValue<int>(1));
    EXPECT_THROW(mixed.Add(1, 2), std::invalid_argument);
}

TEST_F(UtilitiesTest, TheCipherAgreesWithOpenSsl) {
    // Needs a shell and the openssl tool on the machine running the tests. The key is passed as
    // hex digits of its first 16 bytes, and -A keeps the Base64 on one line so that the output can
    // be compared directly.
    const std::string command = fmt::format("printf 'sixteen bytes in' | openssl enc -aes-128-ecb -a -A -K {:02x}",
                                            fmt::join(FileEncrypted::PrivateKey().substr(0, 16), ""));
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string expected(100, '\0');
    // Cuts the buffer down to the bytes actually read, as trailing zeros would break the
    // comparison.
    expected.resize(std::fread(expected.data(), 1, expected.size(), output.get()));

    EXPECT_EQ(FileEncrypted::PrivateKey(), "##_58_KRT_plums_hop_47_$_&_##");
    EXPECT_EQ(FileEncrypted::EncryptData("sixteen bytes in"), expected);
    EXPECT_EQ(FileEncrypted::DecryptData(expected), "sixteen bytes in");
    EXPECT_EQ(FileEncrypted::DecryptData(FileEncrypted::EncryptData("")), "");
    // 24 Base64 characters decode to 18 bytes, which is not a whole number of 16-byte blocks.
    for (const std::string& damaged : {expected.substr(0, 24), std::string("not base64!"), std::string("====")})
        EXPECT_THROW(FileEncrypted::DecryptData(damaged), CipherError) << damaged;
}

TEST_F(UtilitiesTest, TreesAreWalkedAndRectanglesFitted) {
    using namespace GameObjectUtils;
    const Ref<GameObject> root = Spawn(R"xml(<Object name="Root" layer="3" scale="2">
        <Object name="Hero(Clone)" active="false"><Object name="Sword"/></Object>
        <Object name="Camp" layer="3"><Object name="Tent"/></Object></Object>)xml");
    // The path leaves out "(Clone)" and leads through an inactive object, and the lookup still
    // succeeds. The reverse direction gives the real name and marks the inactive step.
    const Ref<GameObject> sword = GetObjectAtPath("Root>Hero>Sword");
    EXPECT_EQ(GetPathFromRoot(*sword, true), "Root>Hero(Clone) *INACTIVE*>Sword");
    // Descendants of every depth are collected, not just the direct children.
    EXPECT_EQ(GameObjectExtensions::GetChildren(*root).back(), sword);
    // A child on layer 3 is skipped with its whole branch, so Tent under Camp keeps 0. Root is on
    // layer 3 too, but its other children are still visited and Sword gets 5.
    SetObjectAndChildrenHasLayerToLayer(*root, 5, 3);
    EXPECT_EQ(sword->GetLayer(), 5);
    EXPECT_EQ(FindChildByNameRecursive(root->GetTransform(), "Tent", false)->GetObject().GetLayer(), 0);
    // Root is scaled by 2, so a global scale of 1 needs a local scale of 0.5.
    SetGlobalScale(sword->GetTransform(), Vec3(1));
    EXPECT_TRUE(VectorExtensions::AboutEquals(sword->GetTransform().GetLocalScale(), Vec3(0.5f)));
    DestroyChildren(root->GetTransform(), false);
    // The children are already detached here, while the check that Sword is destroyed comes after
    // a frame has passed.
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
    Step();
    EXPECT_FALSE(sword);

    SpawnOnCanvas("<Object name='Tip' anchor='bottom-right' at='30 -20' size='100 100'/>");
    RectTransform& tip = Find("Tip")->GetRectTransform();
    // The tip sticks out 30 to the right and 20 below, the second and third components.
    EXPECT_EQ(GetRectExtentsBeyondScreen(tip), Vec4(0, 30, 20, 0));
    FitRectOnScreen(tip, nullptr, {10, 5});
    // With the margins of 10 and 5 the right edge moves to 1080 - 10 = 1070 and the bottom edge to
    // 5, and the size of 100 is kept.
    EXPECT_EQ(tip.GetWorldRect(), (Rect{{970, 5}, {1070, 105}}));
    EXPECT_EQ(RectExtensions::RightHalf({{10, 0}, {110, 50}}), (Rect{{60, 0}, {110, 50}}));
}

} // namespace
} // namespace fh

/*
 * Checks the value types of the engine core: big numbers, integer conversions, dates, JSON and
 * observable cells. The JSON tests read text into described structs that already hold defaults,
 * then compare what ToJson writes, so reading, writing and key order are tested together. Two of
 * them pass a hundred keys, because large objects take another path through the reader than small
 * ones.
 */
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace fh {
namespace {

TEST(BigDouble, WholeNumbersStayExact) {
    EXPECT_EQ((BigDouble(12) - 1 - 1).ToString(), "10");
    Random random(7);
    for (int round = 0; round < 20000; ++round) {
        // Even a full 64-bit draw shifted right by 15 or more stays below 2^49, so a, b and their
        // sum are exact as doubles and strict equality is fair. The varying shift mixes large
        // operands with tiny ones.
        const auto a = static_cast<double>(random.Next() >> random.Range(15, 60));
        const auto b = static_cast<double>(random.Next() >> random.Range(15, 60));
        ASSERT_EQ((BigDouble(a) + b).ToDouble(), a + b);
        ASSERT_EQ(BigDouble(a) + b - b - a, BigDouble::Zero);
    }
}

TEST(BigDouble, GoesBeyondADouble) {
    const BigDouble huge = BigDouble::Pow(10, 400) * 2.5;
    EXPECT_EQ(huge.ToString(), "2.5E+400");
    EXPECT_EQ(huge - huge, BigDouble::Zero);
    // The 1 lies some 400 decimal digits below the leading digit, so it vanishes in the sum.
    EXPECT_EQ(huge + 1, huge);
    EXPECT_EQ(huge.ToInt(), std::numeric_limits<int>::max());
    // Neighbours are compared in pairs, so the list must stay sorted. It crosses the sign, zero,
    // fractions and the range beyond double.
    const std::vector<BigDouble> ascending{-huge, -1e20, -1, 0, 1e-30, 0.5, 999, 1e20, huge};
    for (std::size_t index = 1; index < ascending.size(); ++index)
        EXPECT_LT(ascending[index - 1], ascending[index]) << index;
}

TEST(Math, ConversionsToIntegersStayInRange) {
    EXPECT_EQ(Saturate(1e12), std::numeric_limits<int>::max());
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(Saturate(-2.9), -2);
    EXPECT_EQ(Saturate(std::nan("")), 0);
    EXPECT_EQ(AsIndex(std::int64_t{7}), 7u);
    EXPECT_THROW(AsIndex(-1), std::out_of_range);
}

TEST(DateTime, ReadsWhatItWritesAndNothingElse) {
    // The added 250 does not show in ToString, so the equality after Parse holds only if the
    // round-trip string carries it.
    const DateTime time = DateTime(2028, 2, 29, 23, 59, 58) + TimeSpan{250};
    EXPECT_EQ(DateTime::Parse(time.ToRoundTripString()), time);
    EXPECT_EQ(time.ToString(), "2028-02-29T23:59:58");
    // 31 days of January and 29 of February make 60. The weekday below is a Tuesday, counted from
    // Sunday as 0.
    EXPECT_EQ(time.DayOfYear(), 60);
    EXPECT_EQ(time.DayOfWeek(), 2);
    // The span is one day, 23 hours and almost 60 minutes, negative. Days() drops the part day
    // towards zero, where rounding down would give -2.
    EXPECT_EQ((DateTime(2028, 2, 28) - time).Days(), -1);
    // In turn: nothing at all, a leap day in a common year, a blank in place of the T, hour 24,
    // and a trailing character.
    for (const char* text :
         {"", "2027-02-29T00:00:00", "2027-01-04 09:00:00", "2027-01-04T24:00:00", "2027-01-04T09:00:00x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

enum class Metal { Tin, Gold = 5 };
// Has to be kept in step with the enum by hand, gap included. Map keys such as "Tin" are matched
// against these names, while the cell below is read and written as the number 5.
constexpr std::string_view EnumNames(Metal) {
    return "Tin Gold=5";
}

struct Purse {
    static void Describe(Type<Purse>& type) {
        type.Field("name", &Purse::name);
        type.Field("best", &Purse::best);
        type.Field("coins", &Purse::coins);
        type.Field("marks", &Purse::marks);
    }

    std::optional<std::string> name;
    Cell<Metal> best;
    // Starts with an entry so that reading can be seen to add to the map: Gold survives a document
    // that mentions Tin alone, and stays in front of it.
    OrderedMap<Metal, BigDouble> coins{{Metal::Gold, 12}};
    std::vector<std::int64_t> marks;
};

TEST(Json, OverlaysADocumentOnTheDefaults) {
    Purse purse;
    // The mark is 2^53 + 1, which no double can hold, so it comes back intact only if integers
    // never pass through one. The unknown key is skipped, and the missing name stays null.
    FromJson(
        R"({"unknown":[1],"best":{"Value":5},"coins":{"Tin":{"mantissa":12.5,"exponent":2}},"marks":[9007199254740993]})",
        purse);
    EXPECT_EQ(ToJson(purse),
              R"({"name":null,"best":{"Value":5,"HasValue":true},"coins":{)"
              R"("Gold":{"mantissa":1.2,"exponent":1,"Mantissa":1.2,"Exponent":1},)"
              R"("Tin":{"mantissa":12.5,"exponent":2,"Mantissa":12.5,"Exponent":2}},"marks":[9007199254740993]})");

    const Purse copy = DeepCopyOf(purse);
    // The copy was made before this write and must still hold Gold, so the two purses may not
    // share a cell.
    purse.best.Set(Metal::Tin);
    EXPECT_EQ(copy.best.Value(), Metal::Gold);
}

TEST(Json, RejectsWhatDoesNotFit) {
    // The large mark is 2^64 - 1, one bit too wide for int64. The last text nests 100000 arrays
    // and must end in a DataError, not in an exhausted stack.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"name":3})", R"({"best":5})", R"({"marks":[1.5]})", R"({"marks":[18446744073709551615]})",
             R"({"coins":null})", R"({"coins":{"Lead":{}}})", std::string(100000, '[')}) {
        Purse purse;
        EXPECT_THROW(FromJson(text, purse), DataError) << text.substr(0, 40);
    }
}

TEST(Json, AKeyGivenTwiceKeepsThePlaceOfItsFirstAndTheValueOfItsLast) {
    // An object of many keys is read through an index; past the first few dozen the rule must stay the same.
    std::string many = "{";
    for (int key = 0; key < 100; ++key)
        many += fmt::format(R"("k{}":{},)", key, key);
    // Repeats k0 and k99 once and k40 twice, and adds one new key, hence 101 entries. The inner k5
    // shows that the rule also holds in nested objects.
    many += R"("k0":"again","k99":[1,{"k5":1,"k5":2}],"k40":{"x":1},"k40":null,"last":true})";
    const Json read = Serializer::Parse(many);
    ASSERT_EQ(read.size(), 101u);
    EXPECT_EQ(read.begin().key(), "k0");
    EXPECT_EQ(read["k0"], "again");
    EXPECT_EQ(read["k40"], nullptr);
    EXPECT_EQ(read["k99"].dump(), R"([1,{"k5":2}])");
    EXPECT_EQ((--read.end()).key(), "last");

    for (const std::string& text :
         {std::string(R"({"a":1,"b":2,"a":3})"), std::string(R"({"a":{"x":1},"b":0,"a":[2]})"),
          std::string(R"([{"a":1,"a":{"a":2,"a":3}},{}])"), many}) {
        SCOPED_TRACE(text.substr(0, 40));
        // The library's own parser serves as the reference for the result, for short texts and for
        // the long one.
        EXPECT_EQ(Serializer::Parse(text), Json::parse(text));
    }
    EXPECT_EQ(Serializer::Parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
}

struct Ledger {
    static void Describe(Type<Ledger>& type) {
        type.Field("byName", &Ledger::byName);
        type.Field("byNumber", &Ledger::byNumber);
    }

    // One default key of each map also occurs in the text and one does not, apart from -5, which
    // is added below. That shows whether an overwritten entry moves.
    OrderedMap<std::string, int> byName{{"k3", -1}, {"kept", -2}};
    OrderedMap<int, int> byNumber{{3, -1}, {-5, -2}};
};

TEST(Json, AMapOfManyKeysIsReadAndCopiedAsOneOfAFew) {
    // Past a few dozen entries, keys are found through an index: a key already there keeps its place, "01" is 1.
    std::string names;
    std::string numbers;
    Ledger expected;
    for (int key = 0; key < 100; ++key) {
        names += fmt::format(R"({}"k{}":{})", key ? "," : "", key, key);
        numbers += fmt::format(R"({}"{}":{})", key ? "," : "", key, key);
        expected.byName[fmt::format("k{}", key)] = key;
        expected.byNumber[key] = key;
    }
    // "03" becomes the number 3 and so replaces the value that "3" gave a moment earlier.
    numbers += R"(,"03":33,"-5":55)";
    expected.byNumber[3] = 33;
    expected.byNumber[-5] = 55;
    Ledger read;
    // Doubled braces are literal ones to fmt; the single pair inside them takes the entries.
    FromJson(fmt::format(R"({{"byName":{{{}}},"byNumber":{{{}}}}})", names, numbers), read);
    EXPECT_EQ(ToJson(read), ToJson(expected));
    EXPECT_EQ(ToJson(read).substr(0, 30), R"({"byName":{"k3":3,"kept":-2,"k)");
    EXPECT_EQ(ToJson(DeepCopyOf(read)), ToJson(expected));
}

TEST(Cell, SurvivesWritesAndDisposalDuringDelivery) {
    const Cell<int> cell(1);
    std::vector<int> seen;
    Subscription doomed;
    // Subscribed first, so it runs before the other two. On 50 it removes the second subscriber
    // and writes again while the delivery of 50 is still under way.
    cell.Subscribe(nullptr, [&](int value) {
        if (value > 10) {
            doomed.Dispose();
            cell.Set(10);
        }
    });
    doomed = cell.SubscribeToChanges(nullptr, [&](int value) { seen.push_back(-value); });
    cell.Subscribe(nullptr, [&](int value) { seen.push_back(value); });

    cell.Set(1);
    cell.Set(2);
    cell.Set(50);
    cell.SetAndNotify(10);
    // The 1 is the current value, handed over on Subscribe; SubscribeToChanges hands over none.
    // Set(1) changes nothing and is silent. Set(2) gives -2 and 2. Set(50) reaches the last
    // subscriber as a single 10, never as 50, and SetAndNotify repeats the 10 although it is
    // unchanged.
    EXPECT_EQ(seen, (std::vector{1, -2, 2, 10, 10}));
}

} // namespace
} // namespace fh

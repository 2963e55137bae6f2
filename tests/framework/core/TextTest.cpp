/*
 * Checks how large numbers are shortened for display and how two kinds of text templates are
 * filled in.
 */
#include "framework/core/BigString.h"
#include "framework/core/StringFormatter.h"

#include <gtest/gtest.h>

namespace fh {
namespace {

TEST(BigString, ShowsThreeDigitsAndASuffix) {
    // Each suffix covers three powers of ten and is chosen before rounding, so 999995 shows as
    // 1000A and not 1B. From 1e93 on the last letter advances with every step: 1e168 is 25 steps
    // further and gives Az, and 1e171 carries over to Ba.
    const std::vector<std::pair<BigDouble, std::string>> cases{
        {0, "0"},           {0.5, "0.5"},       {1.5, "1.5"},
        {7, "7"},           {999, "999"},       {999.6, "1000"},
        {1234, "1.23A"},    {15000, "15A"},     {150000, "150A"},
        {999995, "1000A"},  {1e6, "1B"},        {2.5e9, "2.5C"},
        {1125, "1.12A"},    {-1500, "-1.5A"},   {{1, 78}, "1Z"},
        {{4, 81}, "4W"},    {{1, 93}, "1Aa"},   {{1, 168}, "1Az"},
        {{1, 171}, "1Ba"},  {{1, 2118}, "1Zz"}, {{1, 2121}, "1AAa"},
        {{1, 2199}, "1ABa"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(BigString::ToUIString(value), text);
    EXPECT_EQ(BigString::ToUIString(0.8f), "0.8");
    EXPECT_EQ(BigString::ToUIString(0.25, 2, true), "0.25");
    EXPECT_EQ(BigString::ToUIString(0.102154520524721), "0.1");
    EXPECT_EQ(BigString::ToUIString(0.0123456, 3), "0.012");
    EXPECT_EQ(BigString::ToUIString(1.5, 2, true), "2");
    EXPECT_THROW(BigString::ToUIString(500, 1), std::out_of_range);
}

TEST(StringFormatter, ReplacesKeysInTheOrderTheyWereFirstAdded) {
    // Adding @a again replaces its value but keeps its first place. It is therefore expanded to
    // x@b before @b is handled, and the inserted @b becomes 0.8 as well.
    EXPECT_EQ(StringFormatter("@a and @a").Add("@a", 1).Add("@b", 0.8f).Add("@a", "x@b").ToString(), "x0.8 and x0.8");
}

TEST(NamedFormatString, FillsNamesAndRejectsBrokenTemplates) {
    // Doubled brackets stand for literal ones and are not looked up as names.
    EXPECT_EQ(NamedFormatString::Format("<<k>> is <name>", {{"name", "x"}}), "<k> is x");
    for (const char* format : {"<other>", "a > b", "<name"})
        EXPECT_THROW(NamedFormatString::Format(format, {{"name", "x"}}), FormatError) << format;
}

} // namespace
} // namespace fh

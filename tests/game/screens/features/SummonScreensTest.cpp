/*
 * Summons items of four kinds and follows the payment, the reveal of the cards and the offers to
 * summon again. The fixture fills the wallet in the save before booting and then opens the summon
 * screen, where the tests begin. ExpectRevealOf waits for a reveal to end, counts its cards and
 * closes it, so a test can go straight on to the next summon.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/screens/UIModalManager.h"
#include "game/screens/features/summon/SummonedItemUI.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class SummonScreensTest : public GameTest {
protected:
    SummonScreensTest() {
        const auto save = LoadSave("middle");
        for (const CurrencyType currency : {CurrencyType::Cash, CurrencyType::Rune_Summon_Stone})
            save->_currencyData.GetCurrencyByType(currency).Set(10000);
        Boot(*save);
        Pass(2);
        Tap("SummonButton");
        Pass(0.5);
    }

    // Returned by value, yet the tests set the balance through it, because the copy refers to the
    // same value in the save.
    static Cell<BigDouble> Balance(CurrencyType currency) { return Save()._currencyData.GetCurrencyByType(currency); }

    static int CardsOnShow() {
        return static_cast<int>(Find("SummonedPopupUIModal")->GetComponentsInChildren<SummonedItemUI>().size());
    }

    void ExpectRevealOf(int cards) const {
        // The offer to summon again appears when the reveal has ended, so the count below is that
        // of the full set.
        ASSERT_TRUE(SeesWithin("AgainFive", 15));
        EXPECT_EQ(CardsOnShow(), cards);
        Tap("SummonDone");
        Pass(0.2);
    }
};

TEST_F(SummonScreensTest, EachKindIsSummonedForItsCurrencyAndForAnAd) {
    using enum CurrencyType;
    for (const auto& [card, price, allowance] : {std::tuple{"SkillCard", Cash, Summon_Skill_Ads},
                                                 {"HeroItemCard", Cash, Summon_Troop_Ads},
                                                 {"DragonCard", Cash, Summon_Hero_Ads},
                                                 {"RuneCard", Rune_Summon_Stone, Summon_Rune_Ads}}) {
        SCOPED_TRACE(card);
        // This is exactly the price of five: fifteen cannot be afforded, and buying five leaves 0.
        Balance(price).Set(500);
        Balance(allowance).Set(1);
        EXPECT_FALSE(CanTap(fmt::format("{}/Details/Offers/Fifteen", card)));
        Tap(fmt::format("{}/Details/Offers/Five", card));
        EXPECT_EQ(Balance(price).Value(), 0);
        ExpectRevealOf(5);

        Tap(fmt::format("{}/Details/Offers/ByAd", card));
        ExpectRevealOf(15);
        // The one allowance set above has been spent, so the offer by ad closes.
        EXPECT_EQ(TextOf(fmt::format("{}/Details/Offers/ByAd/Price", card)), "0/5");
        EXPECT_FALSE(CanTap(fmt::format("{}/Details/Offers/ByAd", card)));
    }
}

TEST_F(SummonScreensTest, ADoubleTapPaysOnce) {
    const Ref<Button> five = Find<Button>("RuneCard/Details/Offers/Five");
    // Two clicks with no frame between them, so the first must lock out the second by itself. One
    // payment takes 10000 to 9500.
    five->Click();
    five->Click();
    EXPECT_EQ(Balance(CurrencyType::Rune_Summon_Stone).Value(), 9500);

    ASSERT_TRUE(SeesWithin("AgainRunes"));
    const Ref<Button> again = Find<Button>("AgainRunes");
    again->Click();
    again->Click();
    // The next summon costs 1400, taken once from 9500.
    EXPECT_EQ(Balance(CurrencyType::Rune_Summon_Stone).Value(), 8100);
    Step(5);
    EXPECT_FALSE(Sees("AgainRunes"));
    ExpectRevealOf(15);
}

TEST_F(SummonScreensTest, ARevealThatWasLeftDoesNotRunIntoTheNext) {
    Tap("SkillCard/Details/Offers/Fifteen");
    ASSERT_TRUE(SeesWithin("SummonDone"));
    // SummonDone is offered before the reveal has ended, so this leaves it halfway. If the first
    // reveal ran on, its cards would turn up among the five of the next.
    Tap("SummonDone");
    Tap("SkillCard/Details/Offers/Five");
    Pass(8);
    EXPECT_FALSE(Sees("AgainRunes"));
    ExpectRevealOf(5);
}

TEST_F(SummonScreensTest, TheNamesOfARevealKeepApart) {
    // Less than this between two names on a row, in units, and they read as one.
    constexpr float kGap = 12;
    // Runes have the longest names.
    Tap("RuneCard/Details/Offers/Fifteen");
    ASSERT_TRUE(SeesWithin("AgainFive", 15));
    std::vector<Rect> names;
    for (const Ref<SummonedItemUI>& card : Find("SummonedPopupUIModal")->GetComponentsInChildren<SummonedItemUI>()) {
        const Ref<Label> name = card->GetTransform().Find("Name")->GetComponent<Label>();
        const Rect own = name->GetRectTransform().GetRect();
        const Rect world = name->GetRectTransform().GetWorldRect();
        const Rect text = name->GetTextRect();
        // The text's rectangle is local to the label, so its offset from the label's corner is
        // added to the corner in the world. A text starting 40 units into a label at 300 starts at
        // 340.
        names.push_back({world.min + (text.min - own.min), world.min + (text.max - own.min)});
    }
    ASSERT_EQ(names.size(), 15u);
    for (std::size_t left = 0; left < names.size(); ++left) {
        for (std::size_t right = 0; right < names.size(); ++right) {
            const bool sameRow = std::abs(names[left].Center().y - names[right].Center().y) < 1;
            // Compares a name with all those to its right, not just its neighbour. Asking for a
            // larger x also keeps a name from being compared with itself.
            if (sameRow && names[right].min.x > names[left].min.x)
                EXPECT_GE(names[right].min.x - names[left].max.x, kGap) << left << " and " << right;
        }
    }
}

TEST_F(SummonScreensTest, ALevelChangeAloneRedrawsTheProgress) {
    const SummonTypeData& track = Save()._summonData._dataDict.At(GameItemType::Skill);
    track._Progress.Set(0);
    track._Level.Set(2);
    // Read without a step, so the text has to follow the level itself. The progress stays at 0
    // throughout and gives no reason to redraw.
    EXPECT_EQ(TextOf("SkillCard/Details/Progress"), "0/30");
    track._Level.Set(10);
    EXPECT_EQ(TextOf("SkillCard/Details/Progress"), "Max");
    EXPECT_EQ(Find<Slider>("SkillCard/Details/Progress")->GetNormalizedValue(), 0) << "the bar is empty";
}

TEST_F(SummonScreensTest, TheMarketLeadsToTheSummonsAndBack) {
    Tap("SummonUIModal/RootUI/Close");
    Tap("ShopBarButton");
    Pass(0.5);
    Tap("DragonStall/Visit");
    EXPECT_TRUE(SeesWithin("HandDragon"));
    Tap("SummonUIModal/RootUI/Close");
    Tap("ShopUIModal/RootUI/Close");
    // Closing the summons uncovers the market they were opened from, and closing that leaves no
    // modal at all.
    EXPECT_FALSE(UIModalManager::Top());
}

} // namespace
} // namespace fh

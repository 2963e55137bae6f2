/*
 * Buys packages in the store of a running game and checks the price, the rewards shown, the
 * purchase limits and what is left after a restart. The fixture boots a mid-game save and opens
 * the store, and Buy then goes from the tap on a package to the closed reward popup. The last test
 * needs no game and feeds dates straight to the purchase history.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/features/store/StoreManager.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class StoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot(*LoadSave("middle"));
        OpenStore();
    }

    void OpenStore() {
        Pass(2);
        Tap("GemsButton");
        Pass(1);
    }

    /// The frame behind the last reward shown; empty when nothing was bought.
    std::string Buy(std::string_view id, int cell = 1) {
        Tap(fmt::format("Package_{}/Buy", id));
        Pass(1);
        // Without a reward popup nothing was bought, and the empty string tells the caller so.
        if (!Sees("PackageDone"))
            return {};
        // The frame has to be read before the popup is closed by the next tap.
        const std::string frame = Find<Image>(fmt::format("Cells/Cell{}", cell))->GetSprite()->address;
        Tap("PackageDone");
        Pass(0.5);
        return frame;
    }

    static const Cell<BigDouble>& Gems() { return Save()._currencyData.GetCurrencyByType(CurrencyType::Cash); }
};

TEST_F(StoreTest, APackageNeedsItsWholePriceAndIsSavedAtOnce) {
    const auto stones = [] {
        return Save()._currencyData.GetCurrencyByType(CurrencyType::Star_stone).Value().ToDouble();
    };
    const double before = stones();
    // The price is 900: one gem less buys nothing, and the exact sum leaves 0.
    Gems().Set(899);
    EXPECT_EQ(Buy("StarStones"), "");
    Gems().Set(900);
    EXPECT_NE(Buy("StarStones"), "");
    // A crash gives the game no orderly end, so the purchase must already have been written.
    CrashAndRestart();
    EXPECT_EQ(Gems().Value(), 0);
    EXPECT_NEAR(stones(), before + 100, 0.01);
}

TEST_F(StoreTest, ALifetimeLimitHoldsAcrossARestartAndFramesDoNotLinger) {
    Gems().Set(6000);
    EXPECT_EQ(Buy("DragonBundle", 2), "frame_epic");
    EXPECT_TRUE(Save()._troopData.IsUnlocked("Epic1_Duskwing", GameItemType::Dragon));
    // The same cell showed an epic frame a moment ago, so it has to be redrawn for the common
    // reward.
    EXPECT_EQ(Buy("Welcome", 2), "frame_common");
    EXPECT_FALSE(Sees("Package_Welcome"));
    Restart();
    OpenStore();
    EXPECT_FALSE(Sees("Package_Welcome"));
    // Seeing another package proves that the store is open, so the missing one is really sold out.
    EXPECT_TRUE(Sees("Package_Pass"));
}

TEST_F(StoreTest, TheWeekWithoutAdsCountsItsDaysAnew) {
    // The count starts from a value other than 0, so the check fails if the purchase leaves it
    // alone.
    Save()._noAds7Day_count = 8;
    The<StoreManager>()->ProcessPurchasedPackage("QuietWeek");
    EXPECT_EQ(Save()._noAds7Day_count, 0);
}

TEST(PurchasedPackageHistoryTest, CountsByDayWeekAndMonth) {
    const DateTime tuesday(2027, 1, 5, 12);
    PurchasedPackageHistory history(DateTime(2026, 1, 20));
    for (const DateTime time : {DateTime(2026, 12, 5), DateTime(2027, 1, 2), DateTime(2027, 1, 3), tuesday})
        history.PurchasePackage(time);
    EXPECT_EQ(history.GetTotalInDay(tuesday), 2);
    EXPECT_EQ(history.GetTotalInWeek(tuesday), 2);
    EXPECT_EQ(history.GetTotalInMonth(tuesday), 4);
    EXPECT_EQ(history.GetLastPurchased({}), tuesday);
}

} // namespace
} // namespace fh

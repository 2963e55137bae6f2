/*
 * Checks how levels, stars, potions and timed boosts turn into prices and into the hero's
 * attributes. UpgradeDataMng is asked for single figures, while PlayerAttribute combines the
 * layers into the final attributes that most expectations read. Each test calls Start first, with
 * a prepared save where it needs one, then changes the save or calls a service and lets time pass
 * with Pass where an effect is delayed or runs out. The expected numbers rest on the items and
 * tables that ProgressionTest sets up, so a change there shifts them.
 */
#include "engine/ui/Label.h"
#include "game/progression/BlessingMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"
#include "tests/game/progression/ProgressionTest.h"

namespace fh {
namespace {

using enum GameItemType;

// The helpers look their service up on each call instead of keeping it, so no test holds one
// across a Restart.
class GrowthTest : public ProgressionTest {
protected:
    static Ref<UpgradeDataMng> Upgrades() { return The<UpgradeDataMng>(); }
    static Ref<PlayerAttribute> Attributes() { return The<PlayerAttribute>(); }
    static const EntityAttribute& Final() { return Attributes()->MainHeroFinalAttributes(); }
    static std::string PowerToast() { return GameObject::Find("Power")->GetComponent<Label>()->GetText(); }
};

TEST_F(GrowthTest, CoinPricesGrowGeometricallyAndMissingOnesAreFree) {
    Start();
    EXPECT_EQ(Upgrades()->GetAttributeUpgradeCost(0, EntityAttributeType::ATK), 10);
    // 10 x 1.5^3 = 33.75.
    EXPECT_DOUBLE_EQ(Upgrades()->GetAttributeUpgradeCost(3, EntityAttributeType::ATK).ToDouble(), 33.75);
    // 10 x 1.5^5000 is far beyond what a double can hold, so its logarithm is compared: 1 + 5000 x
    // log10(1.5) = 881.456.
    EXPECT_NEAR(Upgrades()->GetAttributeUpgradeCost(5000, EntityAttributeType::ATK).Log10(), 881.456, 0.001);
    EXPECT_EQ(Upgrades()->GetAttributeUpgradeCost(3, EntityAttributeType::HP), 0);
}

TEST_F(GrowthTest, CardRequirementsAreTruncatedBandByBand) {
    Start();
    // The figure for a level is what it costs to reach that level from the one before. Level 50
    // shows that the last figure, 9, goes on past the table.
    for (const auto& [level, cards] : {std::pair{2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 6}, {8, 9}, {50, 9}})
        EXPECT_EQ(Upgrades()->GetRequirementAtLvl(level, Rarity::COMMON, Skill), cards) << level;

    const struct {
        int level, cards, nextLevel, used;
    } cases[] = {{1, 1, 1, 0}, {1, 11, 4, 8}, {6, 999, 8, 16}, {8, 999, 8, 0}};
    for (const auto& each : cases) {
        const auto result = Upgrades()->TryUpgradeLevel(each.level, Skill, Rarity::COMMON, each.cards);
        EXPECT_EQ(std::pair(result.nextLevel, result.cardsUsed), std::pair(each.nextLevel, each.used));
    }
    // A rarity without requirements doesn't level at all, rather than levelling for nothing.
    EXPECT_EQ(Upgrades()->TryUpgradeLevel(1, Skill, Rarity::EXOTIC, 999).nextLevel, 1);
}

TEST_F(GrowthTest, DragonStatsFollowTheBandsAndTheStars) {
    Start();
    const auto statsAt = [](int level) { return Upgrades()->GetAttributeAtLevel("Wyrm", Dragon, level).value(); };
    // Levels past the last band keep its final value, so 99 gives the same as 5.
    for (const auto& [level, hp] : {std::pair{0, 100.f}, {1, 100}, {3, 400}, {4, 600}, {5, 900}, {99, 900}})
        EXPECT_FLOAT_EQ(statsAt(level)._hp, hp) << level;
    EXPECT_EQ(statsAt(5)._moveSpd, 1);

    Save()._troopData.GetItemData("Wyrm", Dragon)->Star().Set(3);
    // Stars have no effect at level 0: three stars raise level 1 from 100 to 150 and leave this
    // one at 100.
    EXPECT_FLOAT_EQ(statsAt(0)._hp, 100);
    EXPECT_FLOAT_EQ(statsAt(1)._hp, 150);
    // A kind without such attributes and an unknown id both give an empty result instead of zeros.
    EXPECT_FALSE(Upgrades()->GetAttributeAtLevel("Spark", Skill, 1));
    EXPECT_FALSE(Upgrades()->GetAttributeAtLevel("Nobody", Dragon, 1));
}

TEST_F(GrowthTest, EachKindGrowsItsOwnWay) {
    Start();
    EXPECT_EQ(Upgrades()->GetSkillAttributeAtLevel("Spark", 5)._bonusDamage, 120);
    EXPECT_EQ(Upgrades()->GetSkillAttributeAtLevel("Spark", 5)._activeTime, 4);
    EXPECT_EQ(Upgrades()->GetItemAttributeAtLevel("Dirk", 0)._value, 20);
    EXPECT_EQ(Upgrades()->GetItemAttributeAtLevel("Dirk", 3)._value, 30);
    EXPECT_EQ(Upgrades()->GetRuneAttributeAtLevel("Glyph", 1)._value, 20);
    EXPECT_TRUE(Upgrades()->GetOwnedBonusAtLevel("Guard", Troop, 1).empty());

    // The second band's growth is flat while the bonus is a percentage.
    EXPECT_EQ(Upgrades()->GetOwnedBonusAtLevel("Wyrm", Dragon, 5).at(0)._value, 12);
    EXPECT_EQ(Logged("Value type doesn't match"), 1);
}

TEST_F(GrowthTest, CoinUpgradesReachTheHeroWithinASecondAndGiveOneToast) {
    Start();
    EXPECT_FLOAT_EQ(Final()._atk, 100);
    EXPECT_FLOAT_EQ(Final()._hp, 1000);
    EXPECT_FLOAT_EQ(Final()._critRate, 1);
    EXPECT_FLOAT_EQ(Final()._critDame, 100);
    // Lets the start settle, so that its own announcement isn't counted below.
    Pass(3);

    int announcements = 0;
    Attributes()->OnBaseAttributeChanged.SubscribeToChanges(nullptr, [&](bool) { ++announcements; });
    Save()._userAttributeLevel._atk.Set(2);
    Save()._userAttributeLevel._atk.Set(3);
    // The base attributes follow the save at once; the final ones and the toast come later, in one
    // go for both changes.
    EXPECT_FLOAT_EQ(Attributes()->BaseAttrbute()._atk, (3 + 8) * 3);
    Pass(2.5);
    EXPECT_EQ(announcements, 1);
    // The upgrade adds 28 to the 100 from the start, and the toast names the same 28.
    EXPECT_FLOAT_EQ(Final()._atk, 128);
    EXPECT_TRUE(PowerToast().starts_with("Total Power +28")) << PowerToast();

    // One level of health is worth (48 + 2) x 0.2; going back is a loss.
    Save()._userAttributeLevel._hp.Set(0);
    Pass(2.5);
    EXPECT_TRUE(PowerToast().starts_with("Total Power -9.8")) << PowerToast();
}

TEST_F(GrowthTest, LayersMultiplyWhileStarsAndSavedPotionsAdd) {
    MasterData save;
    save._troopData.AddDragonCard("Wyrm", 1);
    save._troopData.AddSkillCard("Spark", 1);
    save._heroData._star.Set(2);
    save._heroData.GetPotionDataByType(EntityAttributeType::ATK)._level.Set(10);
    save._heroData.GetPotionDataByType(EntityAttributeType::DRAGON_HP)._level.Set(3);
    Start(save);

    // Two owned items at 1.1 each multiply to 1.21; adding them would give 1.2.
    EXPECT_FLOAT_EQ(Attributes()->BonusAttrbute()._atk, 1.21f);
    // 100 x 1.21 x 2, where the 2 is the star and the saved ATK potion taken together.
    EXPECT_FLOAT_EQ(Final()._atk, 121 * 2);
    EXPECT_EQ(Attributes()->HeroPotionPowerAttribute()._dragonHp, 6);
    // Still the two potions set above: working out the attributes must not add entries to the
    // save.
    EXPECT_EQ(Save()._heroData.AllPotionData().Count(), 2);
}

TEST_F(GrowthTest, TheHeroLevelsOnSharesUpToTheCapOfHisStar) {
    Start();
    Wallet(CurrencyType::Hero_share).Set(100);
    // A press that merely adds experience returns false; the tenth one completes the level and
    // returns true.
    for (int press = 1; press < 10; ++press)
        EXPECT_FALSE(Attributes()->EnhanceHeroLvl());
    EXPECT_TRUE(Attributes()->EnhanceHeroLvl());
    EXPECT_EQ(Save()._heroData._currentExp.Value(), 0);
    EXPECT_EQ(Save()._heroData._potionPoint.Value(), 6);
    EXPECT_FLOAT_EQ(Final()._atk, 105);

    // At the cap of the star a press is refused and costs nothing: ten presses at 5 shares leave
    // 50 of the 100.
    EXPECT_FALSE(Attributes()->EnhanceHeroLvl());
    EXPECT_EQ(Held(CurrencyType::Hero_share), 50);
    EXPECT_EQ(Attributes()->GetRequireToUpStar(2), 100);
    // -1 means that there is no such star to buy.
    EXPECT_EQ(Attributes()->GetRequireToUpStar(3), -1);
}

TEST_F(GrowthTest, ABoostRunsItsTimeOnlyWhileTheGameRuns) {
    Start();
    The<BlessingMng>()->ActiveBoost(BlessingType::ATK_Boost);
    EXPECT_FLOAT_EQ(Final()._atk, 200);
    Pass(20.5);
    // Started again while it still runs, which must neither refill the time nor count as another
    // activation.
    The<BlessingMng>()->ActiveBoost(BlessingType::ATK_Boost);

    Restart(TimeSpan::FromHours(5));
    const BlessingItem& boost = The<BlessingMng>()->GetUserDataByType(BlessingType::ATK_Boost);
    // Of 60 seconds, 20 whole ones were used before the restart. The five hours away take nothing
    // off.
    EXPECT_EQ(boost.RemainSecond.Value(), 40);
    EXPECT_EQ(boost.ActivedTime, 1);
    Pass(40.5);
    EXPECT_EQ(The<BlessingMng>()->_totalActived.Value(), 1);
    EXPECT_FLOAT_EQ(Final()._atk, 200);
    Pass(1);
    EXPECT_EQ(The<BlessingMng>()->_totalActived.Value(), 0);
    EXPECT_FLOAT_EQ(Final()._atk, 100);
}

TEST_F(GrowthTest, ASaveWithAutoBoostStartsWithEveryBoostOnForGood) {
    MasterData save;
    save._currencyData.AddCurrency(CurrencyType::Auto_Boost, 1);
    Start(save);
    // Longer than the 60 seconds a boost normally lasts, so boosts still on after this don't run
    // out.
    Pass(65);
    EXPECT_TRUE(The<InventoryHelper>()->DependenciesReadied());
    EXPECT_FLOAT_EQ(Final()._hp, 1500);
    EXPECT_EQ(Attributes()->BoostAttribute()._goldBonus, 30);
    EXPECT_EQ(The<BlessingMng>()->_totalActived.Value(), 3);
}

} // namespace
} // namespace fh

/*
 * Plays through the hero screen on a late save: levelling, potions, class, gear, runes and role
 * tiles. Each test calls Open first, which boots the game and walks to one tab. Tests then write
 * balances and levels straight into the live save, tap or hold buttons, and compare what the
 * screen says with what the save holds. Hero, Purse and Record ask for the save at each call, so
 * they can be used again after a Restart.
 */
#include "engine/ui/Button.h"
#include "game/data/TroopDataMng.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/PlayerAttribute.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/home/hero/RoleDetailUI.h"
#include "game/screens/home/upgrades/HoldButton.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

using enum CurrencyType;

class HeroScreenTest : public GameTest {
protected:
    void Open(std::string_view tab) {
        Boot(*LoadSave("late"));
        Pass(2);
        TapAndSettle("HeroButton");
        TapAndSettle(tab);
    }

    void TapAndSettle(std::string_view target) {
        Tap(target);
        Pass(0.6);
    }

    static UserHeroData& Hero() { return Save()._heroData; }
    // The reference is const, yet tests call Set through it: a Cell can be written by whoever can
    // read it.
    static const Cell<BigDouble>& Purse(CurrencyType type) { return Save()._currencyData.GetCurrencyByType(type); }
    static double Held(CurrencyType type) { return Purse(type).Value().ToDouble(); }
    static UserTroop& Record(const std::string& id, GameItemType type) {
        return *Save()._troopData.GetUserTroop(id, type);
    }
};

TEST_F(HeroScreenTest, HoldingLevelsUpUntilTheShardsRunOutAndTheCapAsksForAStar) {
    Open("InfoTab");
    Hero()._star.Set(1);
    Hero()._level.Set(19);
    const auto required = [](int level) { return The<PlayerAttribute>()->GetRequireLevelUpHeroTo(level); };
    // The hero is 15 experience short of level 20. The first hold pays 10 of its 14 shards, which
    // leaves 5 to go and only 4 in the purse, so it stops. The second pays just the missing 5,
    // from 100 down to 95, and reaches the cap.
    Hero()._currentExp.Set(required(20) - 15);
    Purse(Hero_share).Set(14);
    Hold("LevelUpHero", 3);
    EXPECT_EQ(Held(Hero_share), 4);
    EXPECT_FALSE(CanTap("AwakenHero"));

    Purse(Hero_share).Set(100);
    Hold("LevelUpHero", 3);
    EXPECT_EQ(Held(Hero_share), 95);
    EXPECT_EQ(TextOf("HeroLevel"), "MAX");

    // This star costs 150 stones: 149 are refused with a notice, and 150 go down to 0. Gaining it
    // also empties the experience bar and moves the level needed for the next star to 40.
    Purse(Star_stone).Set(149);
    Tap("AwakenHero");
    EXPECT_TRUE(SeesWithin(Reading("Not enough resource!!!"), 1));
    Purse(Star_stone).Set(150);
    Tap("AwakenHero");
    EXPECT_EQ(Held(Star_stone), 0);
    EXPECT_EQ(TextOf("Experience"), fmt::format("0/{}", required(21)));
    EXPECT_EQ(TextOf("Condition"), "Require Lvl 40");

    Hero()._star.Set(7);
    Hero()._level.Set(200);
    Tap("AwakenHero");
    EXPECT_EQ(Hero()._star.Value(), 7);
}

TEST_F(HeroScreenTest, PotionsRaiseTheirStatUpToTheCap) {
    Open("PotionTab");
    Hero().GetPotionDataByType(EntityAttributeType::ATK)._level.Set(99);
    // Two points have to serve three potions. ATK goes from 99 to its cap with one, the second tap
    // finds it full and spends nothing, COOLDOWN takes the other, and HP has none left to drink
    // with.
    Hero()._potionPoint.Set(2);
    // Gives the level just written time to reach the final attributes, so that the rise measured
    // below comes from the drink and not from the jump to 99.
    Pass(2);
    const float before = The<PlayerAttribute>()->MainHeroFinalAttributes()._atk;
    Tap("Potion_ATK/Drink");
    Tap("Potion_ATK/Drink");
    Pass(2);
    EXPECT_EQ(TextOf("Potion_ATK/Bar"), "MAX");
    EXPECT_GT(The<PlayerAttribute>()->MainHeroFinalAttributes()._atk, before);
    Tap("Potion_COOLDOWN/Drink");
    EXPECT_EQ(TextOf("Potion_COOLDOWN/Bonus"), "Skill Cooldown -0.02%");
    EXPECT_FALSE(CanTap("Potion_HP/Drink"));
}

TEST_F(HeroScreenTest, AClassCanBeChosenOnceItsWeaponIsWorn) {
    Open("InfoTab");
    EXPECT_FALSE(CanTap("ArcherClass"));
    // The order matters: the bow must be worn before the class button on the other tab can be
    // tapped.
    for (const char* target : {"GearTab", "Cell_Rare_Shadow_Bow", "Equip", "InfoTab", "ArcherClass"})
        TapAndSettle(target);
    EXPECT_EQ(Hero()._classSelected.Value(), HeroClassType::Class_Archer);
    Restart();
    EXPECT_EQ(Hero()._classSelected.Value(), HeroClassType::Class_Archer);
}

TEST_F(HeroScreenTest, GearIsComparedWithItsOwnSlotAndStarsArePaidWonOrLost) {
    Open("GearTab");
    TapAndSettle("Cell_Rare_Shadow_Sword");
    EXPECT_TRUE(TextOf("Main/Line/Note").starts_with('-'));
    // The bow is held against the bow slot, not against the better sword that gave the first item
    // its minus.
    TapAndSettle("Cell_Rare_Shadow_Bow");
    EXPECT_TRUE(TextOf("Main/Line/Note").starts_with('+'));

    const Cell<int>& star = Record("Rare_Shadow_Bow", GameItemType::HeroItem)._star;
    Purse(Item_Awaken_Stone).Set(1e6);
    int failures = 0;
    for (int attempt = 0; attempt < 500 && star.Value() < 10; ++attempt) {
        const int before = star.Value();
        // Worked out before the tap, since a success raises the star that the price is looked up
        // by. The price is gone after a failure too.
        const double left =
            Held(Item_Awaken_Stone) - The<TroopDataMng>()->GetItemStarUpRequirement(before, Rarity::RARE);
        Tap("Awaken");
        ASSERT_NEAR(Held(Item_Awaken_Stone), left, 0.01);
        ASSERT_EQ(TextOf("Notice"), star.Value() > before ? "Success" : "Failed");
        failures += star.Value() == before;
    }
    EXPECT_GT(failures, 0);
    const double left = Held(Item_Awaken_Stone);
    Tap("Awaken");
    EXPECT_EQ(star.Value(), 10);
    EXPECT_EQ(Held(Item_Awaken_Stone), left);
}

TEST_F(HeroScreenTest, ReplacingAndRemovingGearChangesThePowerAndOutlastsARestart) {
    const auto worn = [] { return Hero().GetHeroEquipmentSlot(HeroItemType::WEAPON_Sword)._equipID.Value(); };
    const auto power = [] { return PlayerAttribute::PowerOf(The<PlayerAttribute>()->MainHeroFinalAttributes()); };
    Open("GearTab");
    const float withBest = power();
    TapAndSettle("Cell_Rare_Shadow_Sword");
    TapAndSettle("Equip");
    Pass(2);
    const float withWeaker = power();
    EXPECT_LT(withWeaker, withBest);

    Restart();
    Pass(2);
    EXPECT_EQ(worn(), "Rare_Shadow_Sword");
    EXPECT_FLOAT_EQ(power(), withWeaker);

    for (const char* target : {"HeroButton", "GearTab", "Cell_Rare_Shadow_Sword", "Detach"})
        TapAndSettle(target);
    Pass(2);
    EXPECT_EQ(worn(), "");
    EXPECT_LT(power(), withWeaker);

    TapAndSettle("AutoEquip");
    Pass(2);
    EXPECT_TRUE(worn().starts_with("Exotic"));
    EXPECT_GT(power(), withWeaker);
}

TEST_F(HeroScreenTest, ARunesBonusFollowsItsLevelAndItReplacesAnother) {
    Open("RuneTab");
    TapAndSettle("Cell_rare_atk");
    const std::string before = TextOf("Main/Value");
    TapAndSettle("LevelUp");
    EXPECT_NE(TextOf("Main/Value"), before);
    TapAndSettle("Equip");
    TapAndSettle("Slots/Slot2");
    // Slots count from 1 on screen and from 0 in the save, so Slot2 is index 1.
    EXPECT_EQ(Save()._troopData.GetRuneSlotData(1)._equipID.Value(), "rare_atk");
}

TEST_F(HeroScreenTest, ARoleTileOpensOnlyOnceBoundAndItsStepsStopAtTheTop) {
    Open("InfoTab");
    Tap("Close");
    SpawnOnCanvas(R"(<Object name="Roles"><Canvas sortingOrder="90"/>
      <Object name="Knight" use="IconButton" at="0 400" p.icon="hero">
        <RoleUIHelper _setRole="ROLE_KNIGHT" _openBtn="." _mainIcon="Icon" _bgIcon="." _name="Caption" _starRoot="Stars" _detailPopup="Page"/>
      </Object>
      <Object name="Page" active="false" size="600 300">
        <RoleDetailUI _icon="Mark" _bgIcon="Mark" _lockIcon="Mark" _progress="Bar" _EnhanceBtn="Train" _starRoot="Stars"
                      _currentLvl="Now" _nextLvl="Next" _costTxt="Train/Text"/>
        <Object name="Mark" use="Icon"/><Object name="Bar" use="ProgressBar"/><Object name="Stars" use="StarRow"/>
        <Object name="Now" use="Text"/><Object name="Next" use="Text"/><Object name="Train" use="Button"><HoldButton/></Object>
      </Object></Object>)");
    TapAndSettle("Knight");
    EXPECT_FALSE(Sees("Train"));

    HeroRoleData& knight = Hero().GetRoleData(PlayerRole::ROLE_KNIGHT);
    knight._level.Set(1);
    knight._progress.Set(98);
    Purse(Star_stone).Set(50);
    The<RoleUIHelper>()->BindData(knight);
    TapAndSettle("Knight");
    // The hold ends at level 2 with 30 of the 50 stones left, so it is the top level that stops it
    // and not an empty purse.
    Hold("Train", 3);
    EXPECT_EQ(knight._level.Value(), 2);
    EXPECT_EQ(Held(Star_stone), 30);
}

} // namespace
} // namespace fh

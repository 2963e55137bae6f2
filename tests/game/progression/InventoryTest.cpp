/*
 * Follows items from being drawn or given as cards to being unlocked, levelled, equipped and
 * replaced. InventoryHelper hands out one shared record per item and writes to the save,
 * PlayerAttribute turns what is owned and worn into bonuses, and SummonData draws items and adds
 * their cards. Records load over a few steps, so a test either begins with StartLoaded or lets
 * steps or time pass before it reads one through Record. Bonuses are read straight after a change,
 * while the badges for new levels need about three seconds.
 */
#include "game/progression/InventoryHelper.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/SummonData.h"
#include "tests/game/progression/ProgressionTest.h"

namespace fh {
namespace {

using enum GameItemType;

class InventoryTest : public ProgressionTest {
protected:
    /// Starts, and lets the icons load.
    void StartLoaded(const MasterData& save = {}) {
        Start(save);
        Step(2);
    }

    static Ref<InventoryHelper> Inventory() { return The<InventoryHelper>(); }
    // Reads the result without waiting, so the record has to be loaded by the time of the call.
    static Ref<GeneralEquipableUIData> Record(const std::string& id, GameItemType type) {
        return Inventory()->GetInventoryData(id, type).Result().As<GeneralEquipableUIData>();
    }
    // Opens the slot and hands the same one back, so that a test can open it and keep a reference
    // in one line.
    static SlotData& FreeSlot(SlotData& slot) {
        slot._state.Set(SlotState::AVAILABLE);
        return slot;
    }
    static const EntityAttribute& Bonus() { return The<PlayerAttribute>()->BonusAttrbute(); }
    static Ref<SummonData> Summons() { return The<SummonData>(); }
    // The reference is const, yet tests still Set the values in it: const here guards the entry,
    // not what its fields hold.
    static const SummonTypeData& SkillSummons() { return Save()._summonData._dataDict.At(Skill); }
};

TEST_F(InventoryTest, OverlappingRequestsShareOneRecordThatKeepsItsFixedAmount) {
    Start();
    // The first request asks for a fixed amount of 3 and the second for none; the second must not
    // wipe it out.
    const auto first = Inventory()->GetInventoryData("Spark", Skill, 3);
    const auto second = Inventory()->GetInventoryData("Spark", Skill);
    // The two requests overlap just as long as the first is still pending, so the test stops here
    // if it isn't.
    ASSERT_FALSE(first.IsDone());
    Step(2);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Record("Spark", Skill)->FixedAmount(), 3);
    EXPECT_TRUE(Record("Spark", Skill)->Icon());
    EXPECT_TRUE(Record("Spark", Skill)->Star().IsNone());
}

TEST_F(InventoryTest, UnknownItemsAndKindsWithoutCardsDoNoHarm) {
    StartLoaded();
    Inventory()->AddItemCard("Lost", 2, Skill);
    // An id without item data still gets a record, with an empty ID, and its cards are counted.
    EXPECT_EQ(Record("Lost", Skill)->ID(), "");
    EXPECT_EQ(Record("Lost", Skill)->LevelProgress().Value(), 2);
    EXPECT_TRUE(Record("Wedge", Form)->Level().IsNone());

    // These two kinds have no cards, so giving them some must leave them locked.
    Inventory()->AddItemCard("Guard", 5, Troop);
    Inventory()->AddItemCard("Wedge", 5, Form);
    Step(2);
    EXPECT_FALSE(Inventory()->IsItemUnlocked("Guard", Troop));
    EXPECT_FALSE(Inventory()->IsItemUnlocked("Wedge", Form));
}

TEST_F(InventoryTest, CardsUnlockAtOnceAndBecomeLevelsOnRequest) {
    Start();
    Inventory()->AddItemCard("Spark", 9, Skill);
    Inventory()->AddItemCard("Gust", 1, Skill);
    // Read before any step has run: owning an item counts at once, without waiting for its record.
    EXPECT_FLOAT_EQ(Bonus()._atk, 1.1f);
    Pass(3.1);
    EXPECT_EQ(Badge(FeatureType::Skill), 1);

    const auto upgraded = Inventory()->EnhanceAllItems(Skill);
    ASSERT_EQ(upgraded.size(), 1u);
    // Of the 9 cards, 2 + 3 + 3 = 8 take Spark from level 1 to 4. One is left, and level 5 needs
    // 4. Gust has 1 card where 2 are needed, so it isn't in the list.
    EXPECT_EQ(std::tuple(upgraded[0]._name, upgraded[0]._lvlPre, upgraded[0]._lvlAfter), std::tuple("Spark", 1, 4));
    EXPECT_EQ(Record("Spark", Skill)->LevelProgress().Value(), 1);
    EXPECT_EQ(Record("Spark", Skill)->LevelUpRequirement().Value(), 4);
    Pass(3);
    EXPECT_EQ(Badge(FeatureType::Skill), 0);
}

TEST_F(InventoryTest, SavedCardsLightTheBadgeAfterAStart) {
    MasterData save;
    save._troopData.AddDragonCard("Wyrm", 2);
    Start(save);
    Pass(3.1);
    EXPECT_EQ(Badge(FeatureType::Dragon), 1);
}

TEST_F(InventoryTest, LevellingAnEquippedRuneRaisesItsEffect) {
    StartLoaded();
    FreeSlot(Save()._troopData.GetRuneSlotData(0));
    Inventory()->AddItemCard("Glyph", 2, Rune);
    ASSERT_TRUE(Inventory()->EquipItem("Glyph", Rune));
    EXPECT_FLOAT_EQ(Bonus()._atk, 1.2f);
    // The rune stays in its slot, so its bonus has to be worked out again on a level-up and not
    // just on equipping. Once detached, it adds nothing.
    Inventory()->EnhanceLevel(Record("Glyph", Rune));
    EXPECT_FLOAT_EQ(Bonus()._atk, 1.4f);
    ASSERT_TRUE(Inventory()->DetachItem("Glyph", Rune));
    EXPECT_FLOAT_EQ(Bonus()._atk, 1);
    EXPECT_EQ(Badge(FeatureType::Rune_slot), 1);
}

TEST_F(InventoryTest, AFullRowMakesTheItemWaitToReplaceAnother) {
    StartLoaded();
    // The one open slot in the row, so the second item finds no room.
    const SlotData& slot = FreeSlot(Save()._troopData.GetSkillSlotData(0));
    ASSERT_TRUE(Inventory()->EquipItem("Spark", Skill));
    Record("Spark", Skill)->IsEquiped.Set(true);
    EXPECT_FALSE(Inventory()->EquipItem("Gust", Skill));
    // The refused item is remembered, so that the player can choose which one it replaces.
    EXPECT_EQ(Inventory()->ReplacingItem(), "Gust");

    // The swap has to update the slot and the flags of both records; a record left behind would
    // show two items as worn.
    Inventory()->RelaceItem("Spark", "Gust", Skill, slot);
    EXPECT_EQ(slot._equipID.Value(), "Gust");
    EXPECT_FALSE(Record("Spark", Skill)->IsEquiped.Value());
    EXPECT_TRUE(Record("Gust", Skill)->IsEquiped.Value());
}

TEST_F(InventoryTest, ReplacingIntoASlotThatBecameFreeFillsItAndNeverTwo) {
    StartLoaded();
    const SlotData& first = FreeSlot(Save()._troopData.GetSkillSlotData(0));
    const SlotData& second = FreeSlot(Save()._troopData.GetSkillSlotData(1));
    // An empty id means that nothing is being replaced, as the slot is already free.
    Inventory()->RelaceItem("", "Gust", Skill, first);
    // Gust already sits in the first slot, so this call must leave the second one empty.
    Inventory()->RelaceItem("", "Gust", Skill, second);
    EXPECT_EQ(first._state.Value(), SlotState::EQUIPED);
    EXPECT_EQ(second._equipID.Value(), "");
    // The empty id must not be taken for an item and given an entry in the save.
    EXPECT_FALSE(Save()._troopData._skillListData.Contains(""));
}

TEST_F(InventoryTest, SetBonusesFollowThePiecesWorn) {
    StartLoaded();
    for (const char* id : {"Dirk", "Sabre", "Buckler"})
        Inventory()->AddItemCard(id, 1, HeroItem);
    // Buckler is put on twice on purpose: a piece already worn must not count again towards its
    // set.
    for (const char* id : {"Dirk", "Buckler", "Buckler"})
        Inventory()->EquipHeroItem(id);
    EXPECT_FLOAT_EQ(Bonus()._hp, 1.64f);

    Inventory()->EquipHeroItem("Sabre");
    EXPECT_FLOAT_EQ(Bonus()._hp, 1.5f);
    EXPECT_FLOAT_EQ(Bonus()._atk, 1.3f);
    Inventory()->DetachHeroItem(1);
    // Detaching from a slot that is already empty must not lower the set's count a second time,
    // below 0.
    Inventory()->DetachHeroItem(1);
    EXPECT_EQ(Save()._heroData._equipmentSetData.At(HeroEqipmentSet::Leather_Set), 0);
    EXPECT_EQ(Save()._heroData._equipmentSetData.At(HeroEqipmentSet::Traveler_Set), 1);
}

TEST_F(InventoryTest, AutoEquipWeighsStarsAndSkipsClosedSlots) {
    StartLoaded();
    for (const char* id : {"Dirk", "Sabre", "Buckler"})
        Inventory()->AddItemCard(id, 1, HeroItem);
    Inventory()->AutoEquip();
    EXPECT_TRUE(Record("Sabre", HeroItem)->IsEquiped.Value());
    // Buckler stays off because its slot isn't open, although nothing else competes for it.
    EXPECT_FALSE(Record("Buckler", HeroItem)->IsEquiped.Value());

    // One star is enough to lift Dirk over Sabre, so the next run swaps the two.
    Record("Dirk", HeroItem)->Star().Set(1);
    Inventory()->AutoEquip();
    EXPECT_FALSE(Record("Sabre", HeroItem)->IsEquiped.Value());
    EXPECT_FLOAT_EQ(Bonus()._atk, 1.4f);
}

TEST_F(InventoryTest, OnlyTheVeryFirstDrawIsGuaranteed) {
    StartLoaded();
    const SummonTroopResult first = Summons()->SummonArmy(5, Skill, true);
    // The guaranteed item comes first in the result and is there once.
    EXPECT_EQ(*first._resultDict.begin(), (std::pair<std::string, int>("Storm", 1)));
    EXPECT_EQ(first._newItemList.size(), 5u);
    // The cards added to the inventory must match the counts reported.
    for (const auto& [id, count] : first._resultDict)
        EXPECT_EQ(Record(id, Skill)->LevelProgress().Value(), count);
    EXPECT_EQ(Save()._questData.QuestDataProgress.At(QuestTriggerType::Summon_Skill), 5);
    // The guarantee is spent, so this summon goes by the rates alone.
    EXPECT_FALSE(Summons()->SummonArmy(4, Skill, true)._resultDict.Contains("Storm"));
}

TEST_F(InventoryTest, ASummonGainsOneLevelAtMostAndStopsAtTheLast) {
    StartLoaded();
    // Levels 1 and 9 each take 10 draws. From progress 3, 15 draws make 18, which gives level 2
    // with 8 left. From 0 at level 9, 35 draws give level 10 with 25 left. Level 10 is the last,
    // so there the progress stands still.
    const struct {
        int level, progress, draws, levelAfter, progressAfter;
    } cases[] = {{1, 3, 5, 1, 8}, {1, 3, 15, 2, 8}, {9, 0, 35, 10, 25}, {10, 25, 15, 10, 25}};
    for (const auto& each : cases) {
        SkillSummons()._Level.Set(each.level);
        SkillSummons()._Progress.Set(each.progress);
        Summons()->SummonArmy(each.draws, Skill, true);
        EXPECT_EQ(SkillSummons()._Level.Value(), each.levelAfter);
        EXPECT_EQ(SkillSummons()._Progress.Value(), each.progressAfter);
    }
}

TEST_F(InventoryTest, DrawsFollowTheRatesAndTheSeedAndATrialChangesNothing) {
    StartLoaded();
    SkillSummons()._Level.Set(2);
    // Taken after the level is set, so that the comparison at the end sees just what the draws
    // change.
    const std::string before = ToJson(Save());
    Random::Seed(7);
    const auto drawn = Summons()->SummonArmy(8000, Skill, false)._resultDict;
    // The rates at this level are 25%, 37.5% and 37.5% of 8000 draws. The margin of 150 is more
    // than three standard deviations, and the fixed seed repeats the same draws on each run.
    EXPECT_NEAR(drawn.At("Storm"), 2000, 150);
    EXPECT_NEAR(drawn.At("Spark"), 3000, 150);
    EXPECT_NEAR(drawn.At("Gust"), 3000, 150);
    Random::Seed(7);
    EXPECT_TRUE(std::ranges::equal(drawn, Summons()->SummonArmy(8000, Skill, false)._resultDict));
    // With false as the last argument the draw is a trial: no cards, progress or quest counts
    // reach the save.
    EXPECT_EQ(ToJson(Save()), before);
}

TEST_F(InventoryTest, ARarityWithoutItemsFallsBackWithinItsOwnKind) {
    StartLoaded();
    const auto drawn = Summons()->SummonRandomAtRarity(200, Rarity::EXOTIC)._resultDict;
    int total = 0;
    // No item has this rarity, so each kind falls back to one of its own items. The sum of 200
    // shows that no draw was lost and that nothing outside these four came up.
    for (const auto& [id, type] : {std::pair{"Storm", Skill}, {"Wyrm", Dragon}, {"Dirk", HeroItem}, {"Glyph", Rune}}) {
        EXPECT_EQ(drawn.At(id)._type, type);
        total += drawn.At(id)._amount;
    }
    EXPECT_EQ(total, 200);
    EXPECT_TRUE(Summons()->SummonRandom(0)._resultDict.IsEmpty());
}

} // namespace
} // namespace fh

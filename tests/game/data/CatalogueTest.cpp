/*
 * Checks the game's data tables and the lookups built on them. The first tests need only
 * EntityAttribute, while the fixture instantiates the real Catalogue asset and reads its item and
 * stage components. Some tests examine the authored content itself, such as whether each equipment
 * set can be completed, and others overwrite the tables with small made-up ones to show how stages
 * are drawn, repeated and saved.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "game/data/BattleDataMng.h"
#include "game/data/TroopDataMng.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <set>

namespace fh {
namespace {

TEST(EntityAttributeTest, EachTypeReachesItsOwnStat) {
    using enum EntityAttributeType;
    EntityAttribute stats(0);
    // Each type writes its own number plus 100, so a value shows where it came from: 104 in _atk
    // was written by type 4. The range also runs through numbers that match no stat, which must
    // change none of those compared below.
    for (int type = -1; type <= 17; ++type)
        stats.SetValueByType(static_cast<EntityAttributeType>(type), static_cast<float>(type + 100));
    stats.AddValueByType(Max_HP, 1000);
    stats.AddValueByType(DEF, 1000);
    const std::vector<float> values = {stats._hp,       stats._def,           stats._hpRegen, stats._atk,
                                       stats._atkRange, stats._dragonHpRegen, stats._dodge,   stats._goldBonus};
    // Max_HP was set to 100 and then raised by 1000. Defence and gold bonus stay at 0, since
    // neither setting nor adding by type reaches them.
    EXPECT_EQ(values, (std::vector<float>{1100, 0, 102, 104, 109, 113, 116, 0}));
    // -1 is the answer for a type that cannot be read this way. Max_HP gets it too, although it
    // can be written by type.
    EXPECT_EQ(stats.GetValueByType(Max_HP), -1);
    EXPECT_EQ(stats.GetValueByType(DEF), -1);
}

TEST(EntityAttributeTest, OperatorsLeaveOutTheGoldBonus) {
    const EntityAttribute six(6);
    const EntityAttribute two(2);
    for (const auto& [result, value] :
         {std::pair{six + two, 8.f}, {six - two, 4.f}, {six * two, 12.f}, {six / 2, 3.f}, {six.Clone(), 6.f}}) {
        EntityAttribute expected(value);
        // The constructor gives its value to the gold bonus as well, so it is put back to 1, which
        // is what the operators and Clone leave in their result.
        expected._goldBonus = 1;
        EXPECT_EQ(ToJson(result), ToJson(expected));
    }
}

class CatalogueTest : public EngineTest {
protected:
    CatalogueTest() {
        // The context is spawned first, so that it is there when the catalogue's components come
        // to life.
        Spawn("<Object><CoreDependencyContext/></Object>");
        const auto root = Instantiate(*Assets::Load<GameObject>("Catalogue"));
        _items = root->GetComponent<TroopDataMng>();
        _stages = root->GetComponent<BattleDataMng>();
    }

    Ref<TroopDataMng> _items;
    Ref<BattleDataMng> _stages;
};

TEST_F(CatalogueTest, DragonAttackIsDoubledOnceInEachInstance) {
    const auto source = Assets::Load<GameObject>("Catalogue");
    // Read from the shared asset after the fixture has already made one instance. Had that
    // doubling changed the asset itself, this figure would be doubled too and both checks would
    // fail.
    const float authored = source->GetComponent<TroopDataMng>()->_dragonData.at(0)->_attribute._atk;
    const auto second = Instantiate(*source)->GetComponent<TroopDataMng>();
    EXPECT_EQ(_items->_dragonData.at(0)->_attribute._atk, 2 * authored);
    EXPECT_EQ(second->_dragonData.at(0)->_attribute._atk, 2 * authored);
}

TEST_F(CatalogueTest, LookupsFindTheIdsTheCodeReliesOnAndReportOthers) {
    using enum GameItemType;
    // Footman appears under two kinds, so an id alone does not settle which item is meant, and the
    // kind of the result is checked as well.
    for (const auto& [id, kind] : {std::pair{"Footman", Troop},
                                   {"Footman", Hero},
                                   {"FireBallTiny", Skill},
                                   {"UnCommon1_Verdantscale", Dragon},
                                   {"common_atk", Rune},
                                   {"Common_Leather_Set_spear", HeroItem},
                                   {"Common_Reinforced_Chainmail__Bow", HeroItem}}) {
        const auto item = _items->GetGeneralData(id, kind);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->ItemType(), kind);
    }
    // A lookup that fails returns an empty result and logs one message, instead of throwing.
    EXPECT_FALSE(_items->GetTroopConfigById("FireBallTiny", Skill));
    EXPECT_FALSE(_items->GetGeneralData("Footman", Form));
    EXPECT_EQ(Logged("This Troop is not implemented yet: FireBallTiny"), 1);
    EXPECT_EQ(Logged("can't get config for: Footman"), 1);

    // Past the end of the table the star-up rate gives -1, while the dragon requirement gives 0,
    // so callers cannot test both in the same way.
    EXPECT_EQ(_items->GetItemStarUpRate(11, Rarity::EPIC), -1);
    EXPECT_GT(_items->GetItemStarUpBonus(10, Rarity::EPIC), 0);
    EXPECT_GT(_items->GetDragonStarUpRequirement(Rarity::EPIC, 5), 0);
    EXPECT_EQ(_items->GetDragonStarUpRequirement(Rarity::EPIC, 6), 0);
}

TEST_F(CatalogueTest, EverySlotIsFilledInEveryRarityAndEverySetCanBeCompleted) {
    std::set<std::pair<Rarity, HeroItemType>> places;
    std::map<HeroEqipmentSet, std::set<HeroItemType>> sets;
    for (const auto& item : _items->_heroItemData) {
        places.insert({item->_rarity, item->_itemType});
        sets[item->_equipmentSet].insert(item->_itemType);
    }
    // The set holds each pair of rarity and slot once, so reaching the full product means that no
    // combination is missing.
    EXPECT_EQ(std::ssize(places), kRarityCount * kHeroItemTypeCount);
    EXPECT_EQ(std::ssize(sets), 18);
    // Slots are counted, not items, because two helmets do not bring a set further. A bonus that
    // asked for 4 pieces of a set with 3 slots could never be reached.
    for (const auto& item : _items->_heroItemData)
        EXPECT_LE(item->_setAttributeCondition.back(), std::ssize(sets[item->_equipmentSet])) << item->_id;
}

TEST_F(CatalogueTest, StagesDrawFromTheirPoolAndTheLastOneRepeats) {
    _stages->_coinModeWaveConfig.clear();
    for (const char* enemy : {"a", "b", "c", "d"})
        _stages->_coinModeWaveConfig.push_back({0, WaveConfig{{{0, enemy}}}});
    BattleNormalConfig last;
    // The 1 and 2 are the first and last places in the pool above, both included, so only b and c
    // may be drawn.
    last._listWave = {WaveLogic{true, 1, 2, {}}};
    last._reward = {{CurrencyType::Coin, 5}, {CurrencyType::Coin, 7}};
    last._timer = 30;
    _stages->_magicRuneData = {{}, last};

    std::set<std::string> drawn;
    // Each call draws anew. If both enemies are equally likely, 40 draws miss one of them about
    // twice in 2^40 runs.
    for (int i = 0; i < 40; ++i)
        drawn.insert(_stages->GetMagiRuneModeData(1)->_waveConfigs.at(0)._enemySpawnList.at(0).enemyID);
    EXPECT_EQ(drawn, (std::set<std::string>{"b", "c"}));

    // The list has two entries, so 75 falls back to the last one, but the battle keeps the number
    // that was asked for.
    const auto battle = _stages->GetBattleByIndex(75, GameMode::MAGE_RUNE_MODE);
    EXPECT_EQ(battle->_ID, 75);
    EXPECT_EQ(battle->_timer, 30);
    // Coin is listed twice, and the later 7 replaces the 5; they are not added up to 12.
    EXPECT_EQ(battle->_reward->_CurrencyReward.At(CurrencyType::Coin), 7u);
    EXPECT_FALSE(_stages->GetNormalModeData(0)->_reward);
    EXPECT_FALSE(_stages->GetBattleByIndex(0, static_cast<GameMode>(6)));
    // Addresses are compared, so the lookup must return the list's own entry and not a copy.
    EXPECT_EQ(&_stages->GetDragonRaidReward(9999), &_stages->_dardDragonRewardList.front());
}

TEST_F(CatalogueTest, AuthoringExtendsTheStagesAndWritesThem) {
    _stages->_normalModeData.resize(2);
    _stages->SaveDataNormal();
    // The file is written some time after the call, so it is read only once this wait is over.
    Pass(2.1);
    std::vector<BattleNormalConfig> written;
    FromJson(Platform::Get<Files>().Read("_normalModeData.bd").value(), written);
    ASSERT_EQ(std::ssize(written), _stages->_maxConfig);
    // Only two stages were left before saving, so the rest were filled in, each numbered by its
    // place in the list.
    EXPECT_EQ(written.back()._id, _stages->_maxConfig - 1);
    EXPECT_EQ(written.back()._listWave.back()._config._enemySpawnList.size(), 1u);
}

} // namespace
} // namespace fh

/*
 * Checks that dragons, squads, the hero's equipment and scenery follow their data while battles
 * start, switch mode and pause. Most tests write to cells of the live save, pass some time and
 * then look at the objects on the field. Several writes often come before a single step, because a
 * change that arrives while an earlier one is still being carried out is the hard case. The
 * scenery tests run on InterfaceTest and spawn small objects from markup instead of booting a
 * battle.
 */
#include "engine/model/Mesh.h"
#include "engine/ui/Joystick.h"
#include "engine/world/MeshRenderer.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/formation/HeroesGroupMng.h"
#include "game/battle/formation/MainCharacterSpawner.h"
#include "game/battle/formation/TroopGroupMng.h"
#include "game/battle/modes/NormalIdleBattle.h"
#include "game/battle/movement/NavMesh3DMove.h"
#include "game/battle/scenery/MapBackground3D.h"
#include "game/battle/visuals/DragonStartSubcriber.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

using enum GameMode;

class FormationTest : public BattleTest {
protected:
    // An empty id clears the slot. Nothing is awaited here, so the caller decides how many changes
    // pile up before the next step.
    static void Equip(int slot, const std::string& dragon) {
        Save()._troopData.GetHeroSlotData(slot)._equipID.Set(dragon);
    }

    /// "Home/Perch1/Id" for each dragon on the field.
    static std::vector<std::string> Dragons() {
        std::vector<std::string> places;
        // The extra 1 drops the slash after the group's own path, so each place starts with the
        // name of the formation.
        const std::size_t prefix = The<HeroesGroupMng>()->GetObject().GetPath().size() + 1;
        for (const auto& dragon : The<HeroesGroupMng>()->GetComponentsInChildren<CharacterBase>())
            places.push_back(dragon->GetObject().GetPath().substr(prefix));
        return places;
    }

    // Goes by the address of the mesh actually worn, not by the save, so a part left behind is
    // found even after its slot was cleared. Renderers without a mesh are passed over.
    static bool HeroWears(const std::string& item) {
        const auto parts = The<MainCharacterSpawner>()->Hero()->GetComponentsInChildren<MeshRenderer>();
        return std::any_of(parts.begin(), parts.end(),
                           [&](const auto& part) { return part->GetMesh() && part->GetMesh()->address == item; });
    }
};

TEST_F(FormationTest, QuickChangesAndDungeonHopsLeaveNoStrayDragon) {
    BootIntoBattle(*Veteran(3));
    for (int slot = 0; slot < 5; ++slot)
        Equip(slot, "");
    // The same id comes first and last with another between, all before a step. Comparing the
    // whole list afterwards catches both a leftover Sunmane and a second Duskwing.
    Equip(0, "Epic1_Duskwing");
    Equip(0, "Legend1_Sunmane");
    Equip(0, "Epic1_Duskwing");
    Step(5);
    EXPECT_EQ(Dragons(), std::vector<std::string>{"Home/Perch1/Epic1_Duskwing"});

    // For a moment two slots name the same dragon. Clearing slot 0 must remove that one and leave
    // the dragon of slot 1, which stands on Perch2.
    Equip(1, "Epic1_Duskwing");
    Equip(0, "");
    Enter(CASH_DUNGEON_MODE, 0);
    EXPECT_EQ(Dragons(), std::vector<std::string>{"Dungeon/Perch2/Epic1_Duskwing"});
    Enter(MAGE_RUNE_MODE, 0);
    Enter(NORMAL_MODE, 0);
    EXPECT_EQ(Dragons(), std::vector<std::string>{"Home/Perch2/Epic1_Duskwing"});
    Enter(COIN_DUNGEON_MODE, 0);
    Equip(1, "");
    // No step comes between, so clearing the slot must take the dragon off the field at once.
    EXPECT_TRUE(Dragons().empty());
}

TEST_F(FormationTest, ASquadIsOwnedFromTheStartGrowsToItsPositionsAndMovesInEveryDungeon) {
    const auto save = Veteran(3);
    // With the saved troops wiped, the Footman record read below has to be created by the start of
    // the battle itself.
    save->_troopData._troopListData.Clear();
    BootIntoBattle(*save);
    const UserTroop& record = Save()._troopData._troopListData.At("Footman");
    const Ref<TroopGroupMng> squad = Find<TroopGroupMng>("Footmen");
    EXPECT_EQ(record._Level.Value(), 1);
    EXPECT_EQ(record._instance.Value(), 1);
    // Owned units against soldiers on the field: 3 and 4 are all shown, while 9 are capped at the
    // squad's 6 positions.
    for (const auto& [units, soldiers] : {std::pair{3, 3u}, {4, 4u}, {9, 6u}}) {
        // Two writes before a step, such as 8 and then 9, must not add soldiers twice.
        record._instance.Set(units - 1);
        record._instance.Set(units);
        Step(10);
        EXPECT_EQ(squad->Soldiers().size(), soldiers);
    }

    // Taken once and kept through the changes of mode, so this soldier has to outlive them and
    // have its mover switched on and off.
    const Ref<NavMesh3DMove> mover = squad->Soldiers().front()->GetComponent<NavMesh3DMove>();
    for (const GameMode mode : {CASH_DUNGEON_MODE, NORMAL_MODE, MAGE_RUNE_MODE}) {
        Enter(mode, 0);
        EXPECT_EQ(mover->IsEnabled(), mode != NORMAL_MODE);
    }
}

TEST_F(FormationTest, AStrongArmyDoesNotCreepUpToWhereTheEnemiesEnter) {
    const auto save = Veteran(0);
    save->_userAttributeLevel._atk.Set(80);
    save->_userAttributeLevel._hp.Set(200);
    for (const char* troop : {"Footman", "Bowman", "HedgeMage"})
        save->_troopData._troopListData[troop]._instance.Set(6);
    BootIntoBattle(*save);
    Session().Battle()->SetLoopAt(1);
    Pass(90);
    float sum = 0;
    const auto army = Living(GlobalConfig::PLAYER_TAG);
    for (const Ref<CharacterBase>& fighter : army)
        sum += fighter->SelfPosition().z;
    // The limit is a third of the way from z = 0 to the boss's place: with that at 12, the average
    // must stay below 4. Were the army empty, 0 / 0 would give a NaN, which fails the comparison.
    EXPECT_LT(sum / static_cast<float>(army.size()), Find("BossPoint")->GetTransform().GetPosition().z / 3);
}

TEST_F(FormationTest, AReplacedItemDoesNotStayOnTheHero) {
    BootIntoBattle(*Veteran(3));
    // This is a copy of the cell, and the test relies on its writes reaching the hero, so copies
    // of a cell share one value.
    const Cell<std::string> helmet = Save()._heroData.GetHeroEquipmentSlot(HeroItemType::HEAD)._equipID;
    helmet.Set("Epic_Crimson_Helm");
    Step(3);
    EXPECT_TRUE(HeroWears("Epic_Crimson_Helm"));
    // The second helmet is taken off again before a step, so it must not turn up later when its
    // loading ends.
    helmet.Set("Mythic_Frozen_Helm");
    helmet.Set("");
    Step(3);
    EXPECT_FALSE(HeroWears("Epic_Crimson_Helm") || HeroWears("Mythic_Frozen_Helm"));
}

using SceneryTest = InterfaceTest;

TEST_F(SceneryTest, APreviewDragonVanishesAndReturnsWithItsNewParts) {
    const auto dragon =
        Spawn(R"(<Object><DragonStartSubcriber _isForUI="true"/><Object name="Wing"/><Object name="Horn"/></Object>)");
    const auto shows = [&](const char* part) { return dragon->GetTransform().Find(part)->IsActiveInHierarchy(); };
    const Cell<int> stars(2);
    dragon->GetComponent<DragonStartSubcriber>()->SubcribeStar(stars);
    Step(2);
    EXPECT_TRUE(shows("Wing") && !shows("Horn"));
    stars.Set(4);
    // The dragon is still hidden after 0.9 seconds and back after 1, so the swap of parts for four
    // stars happens out of sight.
    Pass(0.9);
    EXPECT_FALSE(shows("Wing"));
    Pass(0.1);
    EXPECT_TRUE(shows("Wing") && shows("Horn"));
}

TEST_F(SceneryTest, DriftingSceneryWrapsAndFollowsTheBattlesSpeed) {
    const auto map = Spawn(
        R"(<Object><MapBackground3D><_layers><Item _speed="-2 0 0" _root="Trees" _MaxPos="-20" _relocatePos="20"/></_layers></MapBackground3D>
        <Object name="Trees"><Object name="Tree" position="-19.5 0 3"/></Object></Object>)");
    const Ref<Transform> tree = map->GetTransform().Find("Trees/Tree");
    Step();
    const Task<> move = map->GetComponent<MapBackground3D>()->Move(1);
    Pass(0.5);
    GlobalConfig::SetPauseBattle(true);
    Pass(2);
    // At 2 units a second the tree passes -20 after 0.25 seconds, is moved 40 to the right and
    // drifts on for another 0.25 seconds to 19.5. The two paused seconds must add nothing.
    EXPECT_LT(glm::distance(tree->GetPosition(), Vec3(19.5f, 0, 3)), 0.05);
    EXPECT_FALSE(move.IsDone());
    GlobalConfig::SetPauseBattle(false);
    // 0.5 seconds before the pause and 0.6 after it make 1.1, just past the 1 that Move was given.
    Pass(0.6);
    EXPECT_TRUE(move.IsDone());
}

TEST_F(FormationTest, AStickTakesAFighterOverAndHandsItBackWhereItStands) {
    BootIntoBattle(*Veteran(0));
    const auto fighter = Spawn(R"(<Object use="Footman" position="-20 0 -20"><PlayerInput/><CharacterController/>
        <PlayerControler m_PlayerInput="." _anim="." _controller="." _autoMove="." _nav="." _charBase="." _speedMove="100"/></Object>)");
    fighter->GetComponent<PlayerInput>()->Write("Move", {1, 0});
    Pass(1);
    // While the stick is held the fighter's own behaviour is switched off, so the two do not both
    // steer it.
    EXPECT_FALSE(fighter->GetComponent<CharacterBase>()->IsEnabled());
    fighter->GetComponent<PlayerInput>()->Write("Move", {0, 0});
    Pass(1);
    EXPECT_TRUE(fighter->GetComponent<CharacterBase>()->IsEnabled());
    // A full second has gone by since the stick was let go, so this also shows that the fighter
    // was not drawn back to its starting point.
    EXPECT_LT(glm::distance(fighter->GetTransform().GetPosition(), Vec3(-20, 0, -18)), 0.1);
}

} // namespace
} // namespace fh

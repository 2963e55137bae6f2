/*
 * Checks prefabs against the troop catalogue: each hero item has to put its own mesh on the bone
 * of its slot and have an icon, and each dragon's preview needs a renderer under four named parts.
 */
#include "engine/ui/Sprite.h"
#include "engine/world/MeshRenderer.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/MasterData.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

using ArmyModelsTest = GameTest;

TEST_F(ArmyModelsTest, TheHeroWearsEveryItemOfTheCatalogue) {
    // By slot.
    const std::array bones{"Sword", "Shield", "Armor", "Helmet", "Bow", "Staff", "Greatsword"};
    Boot();
    const Ref<GameObject> hero = Instantiate(*Assets::Load<GameObject>("Hero_p"));
    for (const auto& item : The<TroopDataMng>()->HeroEquipmentData()) {
        // Writing the id into the save is all it takes; the hero in the scene picks up the change
        // within the steps that follow.
        Save()._heroData.GetHeroEquipmentSlot(item->_itemType)._equipID.Set(item->_id);
        Step(3);
        // The item type is the index into the names above, so their order has to follow the enum.
        const Ref<Transform> bone =
            hero->GetTransform().FindDescendant(bones.at(static_cast<std::size_t>(item->_itemType)));
        EXPECT_EQ(bone->GetComponent<MeshRenderer>()->GetMesh()->address, item->_id);
        EXPECT_TRUE(Assets::Exists<Sprite>(item->_id + "_icon")) << item->_id;
    }
}

TEST_F(ArmyModelsTest, EveryDragonHasSomethingToShowForEachStarPart) {
    Boot();
    for (const auto& dragon : The<TroopDataMng>()->DragonData()) {
        const Transform& preview = Assets::Load<GameObject>(dragon->_id + "_p")->GetTransform();
        for (const char* part : {"Teech", "Back", "Wing", "Horn"})
            EXPECT_TRUE(preview.FindDescendant(part)->GetComponentInChildren<MeshRenderer>(true))
                << dragon->_id << " " << part;
    }
}

} // namespace
} // namespace fh

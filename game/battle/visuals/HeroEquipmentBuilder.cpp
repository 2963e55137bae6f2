/*
 * Turns the equipped item ids of the profile into meshes on the hero model. Each slot's
 * subscription calls EquipItem, which records the id, finds or loads the mesh and passes it to
 * Wear for that slot's renderer. Loading can suspend, so requests for one slot may overlap, and
 * the recorded ids decide which result is still wanted.
 */
#include "game/battle/visuals/HeroEquipmentBuilder.h"

#include "engine/model/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "game/data/HeroItemScriptable.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"

namespace fh {

namespace {

using enum HeroItemType;

const RegisterType<HeroEquipmentBuilder, ZORBehaviour> kHeroEquipmentBuilder("HeroEquipmentBuilder");

} // namespace

void HeroEquipmentBuilder::Describe(Type<HeroEquipmentBuilder>& type) {
    type.Inject("_playerProfile", &HeroEquipmentBuilder::_playerProfile);
    type.Inject("_troopManager", &HeroEquipmentBuilder::_troopManager);
    type.Field("_head", &HeroEquipmentBuilder::_head);
    type.Field("_weaponRight", &HeroEquipmentBuilder::_weaponRight);
    type.Field("_shieldLeft", &HeroEquipmentBuilder::_shieldLeft);
    type.Field("_swand", &HeroEquipmentBuilder::_swand);
    type.Field("_th_hand", &HeroEquipmentBuilder::_th_hand);
    type.Field("_armor", &HeroEquipmentBuilder::_armor);
    type.Field("_bow", &HeroEquipmentBuilder::_bow);
    type.Field("_armorDefault", &HeroEquipmentBuilder::_armorDefault);
    type.Field("_weaponDefault", &HeroEquipmentBuilder::_weaponDefault);
    type.Field("_defaultShield", &HeroEquipmentBuilder::_defaultShield);
    type.Field("_headObj", &HeroEquipmentBuilder::_headObj);
    type.Field("_hairObj", &HeroEquipmentBuilder::_hairObj);
    type.Field("_specHelmet", &HeroEquipmentBuilder::_specHelmet);
}

Task<> HeroEquipmentBuilder::EquipItem(HeroItemType itemType, std::string itemId) {
    // The reference points into a member array, so after the wait it shows the newest request,
    // while `itemId` is this call's own copy.
    std::string& wanted = _wanted.at(static_cast<std::size_t>(itemType));
    wanted = itemId;
    Ref<Mesh> mesh;
    // Armour and bows come from tables, the other slots load an asset by id. An empty id in those
    // other slots loads nothing and leaves the mesh empty.
    if (itemType == ARMOR)
        mesh = _troopManager->_heroItemMeshData->GetItemMeshById(itemId);
    else if (itemType == WEAPON_Bow)
        mesh = _troopManager->_ItemBowData->GetItemMeshById(itemId);
    else if (!itemId.empty())
        mesh = co_await Assets::LoadAsync<Mesh>(itemId);
    // If A is still loading when B is asked for in the same slot, A finds B recorded here and is
    // dropped, whichever load ends first.
    if (wanted == itemId)
        Wear(itemType, itemId, mesh);
}

void HeroEquipmentBuilder::OnDependenciesReady() {
    UserHeroData& hero = _playerProfile->MasterData()._heroData;
    for (const HeroItemType slot : {ARMOR, HEAD, WEAPON_Sword, WEAPON_Bow, WEAPON_Swand, WEAPON_TH_Sword, SHILD})
        hero.GetHeroEquipmentSlot(slot)._equipID.Subscribe(
            this, [this, slot](const std::string& id) { EquipItem(slot, id); });
}

void HeroEquipmentBuilder::Wear(HeroItemType itemType, const std::string& itemId, Ref<Mesh> mesh) {
    switch (itemType) {
    case WEAPON_Sword:
        return _weaponRight->SetMesh(mesh ? mesh : _weaponDefault);
    case SHILD:
        // An empty slot puts the default mesh on but leaves the object's active state as it was.
        if (mesh)
            _shieldLeft->SetActive(true);
        return _shieldLeft->SetMesh(mesh ? mesh : _defaultShield);
    case ARMOR:
        return _armor->SetMesh(mesh ? mesh : _armorDefault);
    case HEAD:
        return WearHelmet(itemId, mesh);
    case WEAPON_Bow:
        return _bow->SetMesh(mesh);
    case WEAPON_Swand:
        return _swand->SetMesh(mesh);
    case WEAPON_TH_Sword:
        return _th_hand->SetMesh(mesh);
    }
}

void HeroEquipmentBuilder::WearHelmet(const std::string& itemId, Ref<Mesh> mesh) {
    _head->SetMesh(mesh);
    _head->SetActive(static_cast<bool>(mesh));
    // The head is hidden only for a helmet listed in `_specHelmet`, whereas any helmet with a mesh
    // hides the hair.
    _headObj->SetActive(!mesh || std::find(_specHelmet.begin(), _specHelmet.end(), itemId) == _specHelmet.end());
    _hairObj->SetActive(!mesh);
}

} // namespace fh

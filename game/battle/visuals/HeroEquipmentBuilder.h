#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/HeroTypes.h"

namespace fh {

class Mesh;
class MeshRenderer;
class PlayerProfile;
class TroopDataMng;

/// Dresses a model of the hero in what the player has equipped.
class HeroEquipmentBuilder : public ZORBehaviour {
public:
    static void Describe(Type<HeroEquipmentBuilder>& type);

    Task<> EquipItem(HeroItemType itemType, std::string itemId);

private:
    void OnDependenciesReady() override;

    /// An empty `mesh` stands for an empty slot.
    void Wear(HeroItemType itemType, const std::string& itemId, Ref<Mesh> mesh);
    void WearHelmet(const std::string& itemId, Ref<Mesh> mesh);

    Ref<PlayerProfile> _playerProfile;
    Ref<TroopDataMng> _troopManager;
    Ref<MeshRenderer> _head;
    Ref<MeshRenderer> _weaponRight;
    Ref<MeshRenderer> _shieldLeft;
    Ref<MeshRenderer> _swand;
    Ref<MeshRenderer> _th_hand;
    Ref<MeshRenderer> _armor;
    Ref<MeshRenderer> _bow;
    Ref<Mesh> _armorDefault;
    Ref<Mesh> _weaponDefault;
    Ref<Mesh> _defaultShield;
    Ref<GameObject> _headObj;
    Ref<GameObject> _hairObj;
    /// The helmets that cover the whole head.
    std::vector<std::string> _specHelmet;

    /// The last id asked for in each slot.
    std::array<std::string, kHeroItemTypeCount> _wanted;
};

} // namespace fh

#pragma once

#include "game/data/EntityAttributeType.h"
#include "game/data/HeroTypes.h"
#include "game/persistence/SlotData.h"

namespace fh {

/// The level of a role or a potion.
struct HeroRoleData {
    static void Describe(Type<HeroRoleData>& type);

    Cell<int> _level;
    Cell<int> _progress;
};

/// The main hero: level, class, equipment, roles and potions.
class UserHeroData {
public:
    static void Describe(Type<UserHeroData>& type);

    UserHeroData();

    /// A slot's number is its `HeroItemType`. One that is missing is added locked.
    SlotData& GetHeroEquipmentSlot(int slot) { return _heroEquipmentSlotData[slot]; }
    SlotData& GetHeroEquipmentSlot(HeroItemType slot) { return GetHeroEquipmentSlot(static_cast<int>(slot)); }
    /// One that is missing is added free.
    SlotData& GetRuneEquipmentSlot(int slot);
    const SlotMap& AllEquipmentSlot() const { return _heroEquipmentSlotData; }
    const SlotMap& AllRuneSlot() const { return _runeEquipmentSlotData; }

    /// `atSlot` becomes the slot's number, or -1. An empty id is never equipped.
    bool IsItemEqiped(std::string_view id, int& atSlot) const;
    /// Counts a piece of `set` on or off.
    void UpdateEquipedItem(HeroEqipmentSet set, bool isEquiped);

    HeroRoleData& GetRoleData(int role) { return _RoleData.At(role); }
    HeroRoleData& GetRoleData(PlayerRole role) { return GetRoleData(static_cast<int>(role)); }
    OrderedMap<int, HeroRoleData>& AllRoleData() { return _RoleData; }

    HeroRoleData& GetPotionDataByType(EntityAttributeType type) { return _potionPowerData[type]; }
    void EnhancePotionPower(EntityAttributeType type) { GetPotionDataByType(type)._level.Add(1); }
    const OrderedMap<EntityAttributeType, HeroRoleData>& AllPotionData() const { return _potionPowerData; }

    OrderedMap<HeroEqipmentSet, int> _equipmentSetData;
    Cell<std::string> _mainCharID = Cell<std::string>::None();
    Cell<int> _level{1};
    Cell<int> _star{1};
    Cell<int> _currentExp;
    Cell<int> _potionPoint;
    Cell<HeroClassType> _classSelected{HeroClassType::Class_Sword};

private:
    SlotMap _heroEquipmentSlotData;
    SlotMap _runeEquipmentSlotData;
    OrderedMap<int, HeroRoleData> _RoleData;
    OrderedMap<EntityAttributeType, HeroRoleData> _potionPowerData;
};

} // namespace fh

/*
 * Keeps the main hero's equipment slots, rune slots, set counts and role levels. Equipment and
 * rune slots are created on first request but start in different states, whereas the roles all
 * exist from construction.
 */
#include "game/persistence/UserHeroData.h"

#include "game/persistence/NullCheck.h"

namespace fh {

void HeroRoleData::Describe(Type<HeroRoleData>& type) {
    type.Field("_level", &HeroRoleData::_level);
    type.Field("_progress", &HeroRoleData::_progress);
}

void UserHeroData::Describe(Type<UserHeroData>& type) {
    type.Field("_heroEquipmentSlotData", &UserHeroData::_heroEquipmentSlotData);
    type.Field("_runeEquipmentSlotData", &UserHeroData::_runeEquipmentSlotData);
    type.Field("_equipmentSetData", &UserHeroData::_equipmentSetData);
    type.Field("_mainCharID", &UserHeroData::_mainCharID).With(MayBeNull{});
    type.Field("_level", &UserHeroData::_level);
    type.Field("_star", &UserHeroData::_star);
    type.Field("_currentExp", &UserHeroData::_currentExp);
    type.Field("_potionPoint", &UserHeroData::_potionPoint);
    type.Field("_RoleData", &UserHeroData::_RoleData);
    type.Field("_potionPowerData", &UserHeroData::_potionPowerData);
    type.Field("_classSelected", &UserHeroData::_classSelected);
    // A second name for the equipment slots; the next entry does the same for the rune slots.
    type.Field("AllEquipmentSlot", &UserHeroData::_heroEquipmentSlotData);
    type.Field("AllRuneSlot", &UserHeroData::_runeEquipmentSlotData);
}

// GetRoleData looks roles up with At instead of adding them, so each number below ROLE_COUNT gets
// its record here.
UserHeroData::UserHeroData() {
    for (int role = 0; role < static_cast<int>(PlayerRole::ROLE_COUNT); ++role)
        _RoleData[role] = {};
}

SlotData& UserHeroData::GetRuneEquipmentSlot(int slot) {
    // Only a new slot is set free; an existing one keeps its state.
    if (!_runeEquipmentSlotData.Contains(slot))
        _runeEquipmentSlotData[slot]._state.Set(SlotState::AVAILABLE);
    return _runeEquipmentSlotData[slot];
}

bool UserHeroData::IsItemEqiped(std::string_view id, int& atSlot) const {
    atSlot = id.empty() ? -1 : FindSlotHolding(_heroEquipmentSlotData, id);
    return atSlot != -1;
}

void UserHeroData::UpdateEquipedItem(HeroEqipmentSet set, bool isEquiped) {
    // Two pieces put on and one taken off leave 1. Calls must be paired, as nothing stops the
    // count at 0.
    _equipmentSetData[set] += isEquiped ? 1 : -1;
}

} // namespace fh

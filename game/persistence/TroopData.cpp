/*
 * Holds the player's collected items by kind together with the slots they are equipped in, and
 * turns collected cards into unlocked items. Item lookups go through GetItemData and GetUserTroop,
 * which pick the map for a kind, while slot queries go through SlotsOf, which picks the slot map.
 * The card methods share AddCards, except for dragons, which follow their own unlock rule. An
 * item's level decides whether it is unlocked, and a slot's state decides whether it is free.
 */
#include "game/persistence/TroopData.h"

#include "game/persistence/NullCheck.h"

#include <algorithm>

namespace fh {
namespace {

/// True when these cards unlocked the item.
bool AddCards(const UserItemGeneralData& item, int count) {
    // The accessors return a Cell by value, so these calls rely on such a copy writing through to
    // the record.
    item.LevelProgress().Add(count);
    // At level 0 with no progress, 3 cards give progress 3 and level 1; the cards that unlock the
    // item stay counted. With a count of 0 the item stays locked, and from level 1 on only the
    // progress changes.
    if (item.Level().Value() != 0 || item.LevelProgress().Value() <= 0)
        return false;
    item.Level().Set(1);
    return true;
}

// An unlocked troop or hero also needs a squad, so it starts with one soldier. Cards added later
// leave that number alone.
void AddSquadCards(const UserTroop& troop, int count) {
    if (AddCards(troop, count))
        troop._instance.Set(1);
}

bool IsFree(const SlotMap::Entry& slot) {
    return slot.second._state.Value() == SlotState::AVAILABLE;
}

} // namespace

void UserTroop::Describe(Type<UserTroop>& type) {
    type.Field("_cardNumer", &UserTroop::_cardNumer);
    type.Field("_Level", &UserTroop::_Level);
    type.Field("_upgradeStar", &UserTroop::_upgradeStar).With(MayBeNull{});
    type.Field("_star", &UserTroop::_star);
    type.Field("_amount", &UserTroop::_amount);
    type.Field("_instance", &UserTroop::_instance);
    type.Field("_instanceUpgradeProgress", &UserTroop::_instanceUpgradeProgress);
}

void UserSkill::Describe(Type<UserSkill>& type) {
    type.Field("_cardNumer", &UserSkill::_cardNumer);
    type.Field("_Level", &UserSkill::_Level);
    type.Field("_amount", &UserSkill::_amount);
}

void TroopData::Describe(Type<TroopData>& type) {
    type.Field("_troopListData", &TroopData::_troopListData);
    type.Field("_heroListData", &TroopData::_heroListData);
    type.Field("_dragonListData", &TroopData::_dragonListData);
    type.Field("_skillListData", &TroopData::_skillListData);
    type.Field("_heroItemListData", &TroopData::_heroItemListData);
    type.Field("_heroRuneItemData", &TroopData::_heroRuneItemData);
    type.Field("_heroSlotData", &TroopData::_heroSlotData);
    type.Field("_skillSlotData", &TroopData::_skillSlotData);
    type.Field("_runeSlotData", &TroopData::_runeSlotData);
    type.Field("_troopShare", &TroopData::_troopShare).With(MayBeNull{});
    // This entry and the next describe the skill and rune maps a second time, so each has two
    // names leading to the same data.
    type.Field("SkillSlotData", &TroopData::_skillSlotData);
    type.Field("RuneSlots", &TroopData::_runeSlotData);
}

// Troops and hero items have no slots and get null, which each caller must handle.
const SlotMap* TroopData::SlotsOf(GameItemType type) const {
    switch (type) {
    case GameItemType::Hero:
    case GameItemType::Dragon:
        return &_heroSlotData;
    case GameItemType::Skill:
        return &_skillSlotData;
    case GameItemType::Rune:
        return &_runeSlotData;
    default:
        return nullptr;
    }
}

SlotMap* TroopData::SlotsOf(GameItemType type) {
    // The cast only gives back the write access this non-const overload already has, and keeps the
    // choice of map in one place.
    return const_cast<SlotMap*>(std::as_const(*this).SlotsOf(type));
}

bool TroopData::IsItemEqiped(std::string_view id, int& atSlot, GameItemType type) const {
    const SlotMap* slots = SlotsOf(type);
    atSlot = slots ? FindSlotHolding(*slots, id) : -1;
    return atSlot != -1;
}

void TroopData::RemoveEquipedItem(int slot, GameItemType type) {
    const SlotMap* slots = SlotsOf(type);
    // Find is used because indexing would add a slot for a number that does not exist.
    const SlotData* found = slots ? slots->Find(slot) : nullptr;
    if (!found)
        return;
    found->_state.Set(SlotState::AVAILABLE);
    found->_equipID.Set("");
}

SlotData* TroopData::GetAvailableHeroSlot(GameItemType type) {
    SlotMap* slots = SlotsOf(type);
    if (!slots)
        return nullptr;
    // Also serves skills and runes. First means first in the map's own order, and a locked slot
    // does not match.
    const auto found = std::find_if(slots->begin(), slots->end(), IsFree);
    return found == slots->end() ? nullptr : &found->second;
}

int TroopData::GetTotoalAvailableSlot(GameItemType type) const {
    const SlotMap* slots = SlotsOf(type);
    return slots ? static_cast<int>(std::count_if(slots->begin(), slots->end(), IsFree)) : 0;
}

UserItemGeneralData* TroopData::GetItemData(const std::string& id, GameItemType type) {
    // A skill's record is a UserSkill, so it cannot come from GetUserTroop.
    if (type == GameItemType::Skill)
        return &_skillListData[id];
    return GetUserTroop(id, type);
}

UserTroop* TroopData::GetUserTroop(const std::string& id, GameItemType type) {
    switch (type) {
    case GameItemType::Troop:
        return &_troopListData[id];
    case GameItemType::Hero:
        return &_heroListData[id];
    case GameItemType::HeroItem:
        return &_heroItemListData[id];
    case GameItemType::Rune:
        return &_heroRuneItemData[id];
    case GameItemType::Dragon:
        // A new dragon starts with one star. The check must come before any indexing, which would
        // itself add the record and hide that it was new.
        if (!_dragonListData.Contains(id))
            _dragonListData[id]._star.Set(1);
        return &_dragonListData[id];
    default:
        return nullptr;
    }
}

bool TroopData::IsUnlocked(const std::string& id, GameItemType type) {
    // The lookup adds a record for an unknown id, which is why this method is not const.
    const UserItemGeneralData* item = GetItemData(id, type);
    return item && item->Level().Value() > 0;
}

void TroopData::AddTroopCard(const std::string& id, int count) {
    AddSquadCards(_troopListData[id], count);
}

void TroopData::AddHeroCard(const std::string& id, int count) {
    AddSquadCards(_heroListData[id], count);
}

void TroopData::AddSkillCard(const std::string& id, int count) {
    AddCards(_skillListData[id], count);
}

void TroopData::AddHeroItemCard(const std::string& id, int count) {
    AddCards(_heroItemListData[id], count);
}

void TroopData::AddRuneItemCard(const std::string& id, int count) {
    AddCards(_heroRuneItemData[id], count);
}

void TroopData::AddDragonCard(const std::string& id, int count) {
    // Going through GetUserTroop gives a new dragon its star; the result is never null for this
    // kind.
    const UserTroop& dragon = *GetUserTroop(id, GameItemType::Dragon);
    // Tested before the cards are added, since any count would otherwise hide a fresh record. A
    // new dragon given 5 cards ends at level 1 with 5 cards.
    if (dragon._Level.Value() == 0 && dragon._cardNumer.Value() == 0)
        dragon._Level.Set(1);
    dragon._cardNumer.Add(count);
}

} // namespace fh

#pragma once

#include "game/data/GameItemType.h"
#include "game/persistence/SlotData.h"

namespace fh {

/// The progress of an item of any kind.
class UserItemGeneralData {
public:
    virtual ~UserItemGeneralData() = default;

    virtual Cell<int> Amount() const = 0;
    /// 0 while the item is not owned.
    virtual Cell<int> Level() const = 0;
    /// `Cell::None` for a skill.
    virtual Cell<int> Star() const = 0;
    /// The cards collected toward the next level.
    virtual Cell<int> LevelProgress() const = 0;
};

/// The progress of one troop, hero, dragon, piece of equipment or rune.
struct UserTroop : UserItemGeneralData {
    static void Describe(Type<UserTroop>& type);

    Cell<int> Amount() const override { return _amount; }
    Cell<int> Level() const override { return _Level; }
    Cell<int> Star() const override { return _star; }
    Cell<int> LevelProgress() const override { return _cardNumer; }

    Cell<int> _cardNumer;
    Cell<int> _Level;
    Cell<int> _upgradeStar;
    Cell<int> _star;
    Cell<int> _amount;
    /// How many soldiers the squad fields.
    Cell<int> _instance;
    Cell<int> _instanceUpgradeProgress;
};

/// The progress of one skill.
struct UserSkill : UserItemGeneralData {
    static void Describe(Type<UserSkill>& type);

    Cell<int> Amount() const override { return _amount; }
    Cell<int> Level() const override { return _Level; }
    Cell<int> Star() const override { return Cell<int>::None(); }
    Cell<int> LevelProgress() const override { return _cardNumer; }

    Cell<int> _cardNumer;
    Cell<int> _Level;
    Cell<int> _amount;
};

/// The player's collections and their slots. Asking for an item or a slot adds it; records never move or go away.
class TroopData {
public:
    static void Describe(Type<TroopData>& type);

    /// Heroes and dragons share these slots.
    SlotData& GetHeroSlotData(int slot) { return _heroSlotData[slot]; }
    SlotData& GetSkillSlotData(int slot) { return _skillSlotData[slot]; }
    SlotData& GetRuneSlotData(int slot) { return _runeSlotData[slot]; }
    const SlotMap& SkillSlotData() const { return _skillSlotData; }
    const SlotMap& RuneSlots() const { return _runeSlotData; }

    /// `atSlot` becomes the slot's number, or -1.
    bool IsItemEqiped(std::string_view id, int& atSlot, GameItemType type) const;
    void RemoveEquipedItem(int slot, GameItemType type);
    /// The first free slot for that kind, or null.
    SlotData* GetAvailableHeroSlot(GameItemType type);
    int GetTotoalAvailableSlot(GameItemType type) const;

    /// Null for a kind that has no records.
    UserItemGeneralData* GetItemData(const std::string& id, GameItemType type);
    /// As `GetItemData`, for the kinds whose record is a `UserTroop`; null for the others.
    UserTroop* GetUserTroop(const std::string& id, GameItemType type);
    const Cell<int>& GetTroopLevel(const std::string& id) { return _troopListData[id]._Level; }
    bool IsUnlocked(const std::string& id, GameItemType type);

    // The first card unlocks the item.
    void AddTroopCard(const std::string& id, int count);
    void AddHeroCard(const std::string& id, int count);
    void AddSkillCard(const std::string& id, int count);
    void AddHeroItemCard(const std::string& id, int count);
    void AddRuneItemCard(const std::string& id, int count);
    /// Unlocks the dragon even when `count` is 0.
    void AddDragonCard(const std::string& id, int count);

    OrderedMap<std::string, UserTroop> _troopListData;
    OrderedMap<std::string, UserTroop> _heroListData;
    OrderedMap<std::string, UserTroop> _dragonListData;
    OrderedMap<std::string, UserSkill> _skillListData;
    OrderedMap<std::string, UserTroop> _heroItemListData;
    OrderedMap<std::string, UserTroop> _heroRuneItemData;

private:
    const SlotMap* SlotsOf(GameItemType type) const;
    SlotMap* SlotsOf(GameItemType type);

    SlotMap _heroSlotData;
    SlotMap _skillSlotData;
    SlotMap _runeSlotData;
    Cell<int> _troopShare;
};

} // namespace fh

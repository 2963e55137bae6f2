#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/CurrencyType.h"
#include "game/data/HeroTypes.h"
#include "game/persistence/SlotData.h"
#include "game/progression/InventoryUIData.h"

#include <optional>

namespace fh {

class FeatureNotiService;
class PlayerAttribute;
class PlayerProfile;
class ServerTimeUpdated;
class TroopDataMng;
class UpgradeDataMng;
class ZORTrackingMng;

/// The frame of one rarity.
struct IconRarityMap {
    static void Describe(Type<IconRarityMap>& type);

    Rarity _rarity{};
    Ref<Sprite> _icon;
};

/// The icon of one currency.
struct CurencyIconMap {
    static void Describe(Type<CurencyIconMap>& type);

    CurrencyType _type{};
    Ref<Sprite> _icon;
};

/// The rarity frames of one kind of item.
struct ItemTypeRarityMap {
    static void Describe(Type<ItemTypeRarityMap>& type);

    GameItemType _type{};
    std::vector<IconRarityMap> _data;
};

/// Reads, grants, levels and equips the player's items, and keeps their badges up to date.
class InventoryHelper : public ZORBehaviour {
public:
    /// One line of the summary after levelling everything at once.
    struct UpgradedItemData {
        /// The item's id.
        std::string _name;
        int _lvlPre = 0;
        int _lvlAfter = 0;
        Ref<Sprite> _icon;
        Ref<Sprite> _rarityIcon;
    };

    /// As a fixed amount: show what the player owns.
    static constexpr int kOwnedAmount = -1;

    static void Describe(Type<InventoryHelper>& type);

    /// The item's one record; only the first request waits, for the icon. Any other amount than `kOwnedAmount` stays
    /// on the record.
    Task<Ref<IInventoryUIData>> GetInventoryData(std::string id, GameItemType type, int fixedAmound = kOwnedAmount);
    /// The cards are in the save when this returns; only the record's refresh may come later.
    Task<> AddItemCard(std::string id, int num, GameItemType type);
    bool IsItemUnlocked(const std::string& id, GameItemType type) const;

    /// Spends cards on as many levels as they pay for.
    void EnhanceLevel(Ref<IInventoryUIData> item);
    std::vector<UpgradedItemData> EnhanceAllItems(GameItemType type);
    void CheckUpgradeable(GameItemType type);
    void UpdateAvailableSlot(GameItemType type);

    /// Takes the first free slot. Without one it gives false, and the item waits for the player to pick a slot.
    bool EquipItem(std::string id, GameItemType type);
    bool DetachItem(std::string id, GameItemType type);
    Task<> RelaceItem(std::string oldID, std::string newID, GameItemType type, SlotData atSlot);
    /// The item that waits for a slot; empty when none does.
    const std::string& ReplacingItem() const { return _replacingItem; }
    GameItemType ReplacingType() const { return _replacingType; }
    void ResetReplacingItem() { _replacingItem.clear(); }
    void ReplaceHeroAtSlot(int /*slot*/, const std::string& /*id*/) {}

    /// The caller sets the new item's equipped flag.
    Task<> EquipHeroItem(std::string id);
    void DetachHeroItem(int slot);
    Task<> AutoEquip();
    /// Empty when the slot is closed or nothing owned fits it.
    std::string GetBestItemByType(int heroItemType) const;
    bool CheckIfHeroItemSlotUnlocked(int slot) const;
    /// The awaken stones that a hero item's next star costs.
    int HeroItemStarPrice(const IInventoryUIData& item) const;
    /// Whether the item is owned and its next star paid for by the stones held.
    bool CanPayForHeroItemStar(const IInventoryUIData& item) const;
    /// Below `maxStar`, pays for the item's next star, counts the attempt for the quests and rolls for it: empty when
    /// it was not paid, else whether the star was won. The stats follow a worn item in every case.
    std::optional<bool> AwakenHeroItem(const IInventoryUIData& item, int maxStar);

    Ref<Sprite> GetCurrencyIcon(CurrencyType type);
    Ref<Sprite> GetRarityIcon(Rarity rarity) const;

    /// Grants a card of every hero item, skill and dragon.
    void CheatUnlockData();

private:
    using Records = OrderedMap<std::string, std::unique_ptr<GeneralInventoryUIData>>;
    using RecordTask = Task<Ref<GeneralInventoryUIData>>;

    void OnDependenciesReady() override;

    RecordTask RequestRecord(const std::string& id, GameItemType type);
    RecordTask BuildRecord(std::string id, GameItemType type);
    std::unique_ptr<GeneralInventoryUIData> NewRecord(const std::string& id, GameItemType type) const;
    void BindProgress(GeneralInventoryUIData& record, const std::string& id) const;
    Ref<Sprite> FindFrame(GameItemType type, Rarity rarity) const;
    void RefreshRequirement(const IInventoryUIData& item) const;
    Task<> SetEquipped(std::string id, GameItemType type, bool equipped);
    bool IsInSlot(const std::string& id, GameItemType type) const;
    void OnSlotsChanged(GameItemType type);
    void RefreshBadges();

    Ref<TroopDataMng> _troopConfigMng;
    Ref<PlayerProfile> _playerData;
    Ref<UpgradeDataMng> _upgradeDataMng;
    Ref<ZORTrackingMng> _tracking;
    Ref<ServerTimeUpdated> serverTimeUpdated;
    Ref<PlayerAttribute> _playerAttribute;
    Ref<FeatureNotiService> _featureNotiService;
    std::vector<ItemTypeRarityMap> _itemTypeRarityMap;
    std::vector<CurencyIconMap> _currencyIcons;
    std::vector<Ref<Sprite>> _rarityIconList;

    OrderedMap<GameItemType, Records> _masterDict;
    /// Records whose icons are still loading.
    OrderedMap<std::pair<GameItemType, std::string>, RecordTask> _pendingRecords;
    OrderedMap<CurrencyType, Ref<Sprite>> _currencyDict;
    std::string _replacingItem;
    GameItemType _replacingType{};
    /// The kinds whose upgrade badge is recounted at the next tick.
    OrderedMap<GameItemType, bool> _checkItemType;
};

} // namespace fh

// The half of InventoryHelper that puts items into slots.
#include "game/progression/InventoryHelper.h"

#include "engine/core/Random.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/QuestProgressEvent.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {
namespace {

/// A star is won when a roll of 0 to this is at most the star's rate.
constexpr int kRollSides = 100;

// Keeps state and id in step: a taken slot has both set, and `DetachHeroItem` resets both. The
// writes go through the cells, so a const slot will do.
void Fill(const SlotData& slot, const std::string& id) {
    slot._state.Set(SlotState::EQUIPED);
    slot._equipID.Set(id);
}

/// A piece that the catalogue no longer knows belongs to no set.
void CountSetPiece(UserHeroData& hero, const std::shared_ptr<HeroItemConfig>& item, bool worn) {
    if (item)
        hero.UpdateEquipedItem(item->_equipmentSet, worn);
}

} // namespace

// Changes the slot but not the record's `IsEquiped` flag, unlike `RelaceItem`.
bool InventoryHelper::EquipItem(std::string id, GameItemType type) {
    const SlotData* slot = _playerData->MasterData()._troopData.GetAvailableHeroSlot(type);
    if (!slot) {
        // A later item without a free slot takes the place of the one waiting here.
        _replacingItem = std::move(id);
        _replacingType = type;
        return false;
    }
    Fill(*slot, id);
    OnSlotsChanged(type);
    return true;
}

bool InventoryHelper::DetachItem(std::string id, GameItemType type) {
    TroopData& owned = _playerData->MasterData()._troopData;
    // `IsItemEqiped` reports the slot through this variable, and `RemoveEquipedItem` needs it.
    int slot = -1;
    if (!owned.IsItemEqiped(id, slot, type))
        return false;
    owned.RemoveEquipedItem(slot, type);
    OnSlotsChanged(type);
    return true;
}

Task<> InventoryHelper::RelaceItem(std::string oldID, std::string newID, GameItemType type, SlotData atSlot) {
    // While the player was choosing, the slot may have become free or the item may have found another.
    if (newID.empty() || IsInSlot(newID, type))
        co_return;
    // An empty old id means that no record has a flag to clear.
    if (!oldID.empty())
        co_await SetEquipped(oldID, type, false);
    co_await SetEquipped(newID, type, true);
    // Written only after both records have loaded. `OnSlotsChanged` must come last because it
    // counts the free slots from the save.
    Fill(atSlot, newID);
    OnSlotsChanged(type);
}

Task<> InventoryHelper::EquipHeroItem(std::string id) {
    const auto item = _troopConfigMng->GetHeroItem(id);
    if (!item)
        co_return;
    UserHeroData& hero = _playerData->MasterData()._heroData;
    const SlotData& slot = hero.GetHeroEquipmentSlot(item->_itemType);
    // A copy, because `Fill` overwrites the cell below.
    const std::string wornId = slot._equipID.Value();
    // Putting on the piece already worn leaves the set counts and stats untouched.
    if (wornId == id)
        co_return;

    // The save changes in one go, so that the set counts stay right even if the old record has yet to load.
    Task<> takingOff;
    if (!wornId.empty()) {
        takingOff = SetEquipped(wornId, GameItemType::HeroItem, false);
        CountSetPiece(hero, _troopConfigMng->GetHeroItem(wornId), false);
    }
    Fill(slot, id);
    CountSetPiece(hero, item, true);
    // Runs once the slot and both set counts are final, and before the wait, so the stats do not
    // hang on the old record's icon.
    _playerAttribute->OnEquipItemChanged();
    co_await takingOff;
}

void InventoryHelper::DetachHeroItem(int slotIndex) {
    UserHeroData& hero = _playerData->MasterData()._heroData;
    const SlotData& slot = hero.GetHeroEquipmentSlot(slotIndex);
    if (slot._equipID.Value().empty())
        return;
    // Must come before the id is cleared, since the id leads to the piece's set.
    CountSetPiece(hero, _troopConfigMng->GetHeroItem(slot._equipID.Value()), false);
    slot._state.Set(SlotState::AVAILABLE);
    slot._equipID.Set({});
    _playerAttribute->OnEquipItemChanged();
}

Task<> InventoryHelper::AutoEquip() {
    using enum HeroItemType;
    static constexpr HeroItemType kOrder[] = {WEAPON_Sword, WEAPON_Bow, WEAPON_Swand, WEAPON_TH_Sword,
                                              SHILD,        ARMOR,      HEAD};
    for (const HeroItemType slot : kOrder) {
        const std::string best = GetBestItemByType(static_cast<int>(slot));
        // The slot is closed or nothing owned fits, so whatever it holds stays.
        if (best.empty())
            continue;
        // Not awaited: the save has changed by the time the call returns, and only the old
        // record's flag may come later. If the best piece is already worn, this does nothing and
        // the line below just sets its flag again.
        EquipHeroItem(best);
        co_await SetEquipped(best, GameItemType::HeroItem, true);
    }
}

// The kind of hero item doubles as its slot number. Scores of 12, 15 and 15 give the second item,
// since a tie keeps the earlier one, and a score of 0 or less is never picked.
std::string InventoryHelper::GetBestItemByType(int heroItemType) const {
    if (!CheckIfHeroItemSlotUnlocked(heroItemType))
        return {};
    std::string best;
    float bestScore = 0;
    for (const auto& [id, progress] : _playerData->MasterData()._troopData._heroItemListData) {
        // Items at level 0 are passed over even if they have cards, and so are ids that the
        // catalogue no longer has.
        const auto item = progress._Level.Value() > 0 ? _troopConfigMng->GetHeroItem(id) : nullptr;
        if (!item || static_cast<int>(item->_itemType) != heroItemType)
            continue;
        const float score =
            _upgradeDataMng->GetItemMainAttribute(id, progress._Level.Value(), progress._star.Value())._value;
        if (score > bestScore) {
            best = id;
            bestScore = score;
        }
    }
    return best;
}

// A slot opens when the highest stage reaches its entry: with an entry of 30, stage 30 opens it
// and 29 does not. A negative slot turns into a huge index and counts as closed.
bool InventoryHelper::CheckIfHeroItemSlotUnlocked(int slot) const {
    const std::vector<int>& stages = _troopConfigMng->_heroItemSlotUnlock;
    const auto index = static_cast<std::size_t>(slot);
    return index < stages.size() && _playerData->MasterData().HeigestState().Value() >= stages[index];
}

// Waits for the record if its icon is still loading. Not for troops, whose records have no such
// flag.
Task<> InventoryHelper::SetEquipped(std::string id, GameItemType type, bool equipped) {
    const Ref<IInventoryUIData> record = co_await GetInventoryData(id, type);
    record.As<GeneralEquipableUIData>()->IsEquiped.Set(equipped);
}

// Hero items are worn in `_heroData`, all other kinds sit in `_troopData`. The slot number is
// required by the calls but not used.
bool InventoryHelper::IsInSlot(const std::string& id, GameItemType type) const {
    const MasterData& save = _playerData->MasterData();
    int slot = -1;
    return type == GameItemType::HeroItem ? save._heroData.IsItemEqiped(id, slot)
                                          : save._troopData.IsItemEqiped(id, slot, type);
}

// Call it after the save has changed, as the badge is counted from there.
void InventoryHelper::OnSlotsChanged(GameItemType type) {
    UpdateAvailableSlot(type);
    if (type == GameItemType::Rune)
        _playerAttribute->OnRuneSlotChanged();
}

int InventoryHelper::HeroItemStarPrice(const IInventoryUIData& item) const {
    return _troopConfigMng->GetItemStarUpRequirement(item.Star().Value(), item.Rarity());
}

// Level 0 means not owned. Stones equal to the price are enough.
bool InventoryHelper::CanPayForHeroItemStar(const IInventoryUIData& item) const {
    const BigDouble& stones =
        _playerData->MasterData()._currencyData.GetCurrencyByType(CurrencyType::Item_Awaken_Stone).Value();
    return item.Level().Value() > 0 && stones >= HeroItemStarPrice(item);
}

std::optional<bool> InventoryHelper::AwakenHeroItem(const IInventoryUIData& item, int maxStar) {
    MasterData& save = _playerData->MasterData();
    std::optional<bool> won;
    // Read once, before the roll can raise it, so the limit and the rate both go by the star held
    // at the start.
    const int star = item.Star().Value();
    if (star < maxStar && CanPayForHeroItemStar(item)) {
        // Paid before the roll, so a lost roll still costs the stones and counts for the quest.
        save._currencyData.AddCurrency(CurrencyType::Item_Awaken_Stone, -HeroItemStarPrice(item));
        Broker::Publish(QuestProgressEvent{QuestTriggerType::StarUpItem_xTimes, 1});
        // With a rate of 30, a roll of 30 wins and 31 loses.
        won = Random::Shared().Range(0, kRollSides) <= _troopConfigMng->GetItemStarUpRate(star, item.Rarity());
        if (*won)
            item.Star().Add(1);
    }
    if (int slot = 0; save._heroData.IsItemEqiped(item.ID(), slot))
        _playerAttribute->OnEquipItemChanged();
    return won;
}

} // namespace fh

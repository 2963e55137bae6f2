/*
 * Keeps one shared record per item, built on demand from its catalogue entry and the player's
 * progress cells, and passes card grants and level-ups through to the save. Start-up opens a table
 * for each supported kind, requests the catalogued dragons, hero items, skills and runes, and
 * starts a repeating badge refresh. A request is answered from `_masterDict`, else by a build
 * already in `_pendingRecords`, else by a new build that waits for the icon. Changes mark their
 * kind in `_checkItemType`, and the next refresh recounts only the marked kinds.
 */
#include "game/progression/InventoryHelper.h"

#include "engine/ui/Sprite.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/progression/FeatureNotiService.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/services/ZORTrackingMng.h"

namespace fh {
namespace {

const RegisterType<InventoryHelper, ZORBehaviour> kInventoryHelper("InventoryHelper");

// Copied into records that have progress, as their `MaxLevel()`. The level reached in
// `EnhanceLevel` comes from `TryUpgradeLevel`.
constexpr int kMaxItemLevel = 100;
// The time between two runs of `RefreshBadges`, so a badge may trail a change by about this long.
constexpr double kBadgeSeconds = 3;

/// What changes to one kind of item affect.
struct KindTraits {
    // Also the layer of the kinds that `TraitsOf` does not list.
    OwnedBonusLayer layer = OwnedBonusLayer::TroopLayer;
    // Without a value, `CheckUpgradeable` returns before it counts anything.
    std::optional<FeatureType> upgradeBadge;
    std::optional<FeatureType> slotBadge;
};

// Troop and Form take the default: the troop layer and no badges. A new kind needs a case here
// before its badges can move.
KindTraits TraitsOf(GameItemType type) {
    switch (type) {
    case GameItemType::Hero:
        return {OwnedBonusLayer::HeroLayer, std::nullopt, FeatureType::Dragon_slot};
    case GameItemType::Skill:
        return {OwnedBonusLayer::SkillLayer, FeatureType::Skill, FeatureType::Skill_slot};
    case GameItemType::Dragon:
        return {OwnedBonusLayer::DragonLayer, FeatureType::Dragon, FeatureType::Dragon_slot};
    case GameItemType::HeroItem:
        return {OwnedBonusLayer::HeroItemLayer, FeatureType::HeroItem, std::nullopt};
    case GameItemType::Rune:
        return {OwnedBonusLayer::RuneLayer, FeatureType::Rune, FeatureType::Rune_slot};
    default:
        return {};
    }
}

/// False for the kinds that receive no cards.
bool AddCards(TroopData& owned, const std::string& id, int count, GameItemType type) {
    switch (type) {
    case GameItemType::Hero:
        owned.AddHeroCard(id, count);
        return true;
    case GameItemType::Skill:
        owned.AddSkillCard(id, count);
        return true;
    case GameItemType::Dragon:
        owned.AddDragonCard(id, count);
        return true;
    case GameItemType::HeroItem:
        owned.AddHeroItemCard(id, count);
        return true;
    case GameItemType::Rune:
        owned.AddRuneItemCard(id, count);
        return true;
    default:
        return false;
    }
}

template <class Config, class Action>
void ForEachId(const ConfigList<Config>& items, GameItemType type, Action action) {
    for (const auto& item : items)
        action(item->ID(), type);
}

} // namespace

void IconRarityMap::Describe(Type<IconRarityMap>& type) {
    type.Field("_rarity", &IconRarityMap::_rarity);
    type.Field("_icon", &IconRarityMap::_icon);
}

void CurencyIconMap::Describe(Type<CurencyIconMap>& type) {
    type.Field("_type", &CurencyIconMap::_type);
    type.Field("_icon", &CurencyIconMap::_icon);
}

void ItemTypeRarityMap::Describe(Type<ItemTypeRarityMap>& type) {
    type.Field("_type", &ItemTypeRarityMap::_type);
    type.Field("_data", &ItemTypeRarityMap::_data);
}

// The injected services must be in place before `OnDependenciesReady`, which reads
// `_troopConfigMng` at once. The three fields are the icon tables behind `FindFrame`,
// `GetCurrencyIcon` and `GetRarityIcon`.
void InventoryHelper::Describe(Type<InventoryHelper>& type) {
    type.Inject("_troopConfigMng", &InventoryHelper::_troopConfigMng);
    type.Inject("_playerData", &InventoryHelper::_playerData);
    type.Inject("_upgradeDataMng", &InventoryHelper::_upgradeDataMng);
    type.Inject("_tracking", &InventoryHelper::_tracking);
    type.Inject("serverTimeUpdated", &InventoryHelper::serverTimeUpdated);
    type.Inject("_playerAttribute", &InventoryHelper::_playerAttribute);
    type.Inject("_featureNotiService", &InventoryHelper::_featureNotiService);
    type.Field("_itemTypeRarityMap", &InventoryHelper::_itemTypeRarityMap);
    type.Field("_currencyIcons", &InventoryHelper::_currencyIcons);
    type.Field("_rarityIconList", &InventoryHelper::_rarityIconList);
}

void InventoryHelper::OnDependenciesReady() {
    using enum GameItemType;
    // Indexing creates an empty table. This must precede the requests below, since
    // `GetInventoryData` refuses a kind without a table.
    for (const GameItemType type : {Troop, Skill, Hero, Form, Dragon, HeroItem, Rune})
        _masterDict[type];

    // The task is dropped, so nothing here waits for icons. Each build marks its kind again when
    // it ends, which brings late records into the next count.
    const auto request = [this](const std::string& id, GameItemType type) { GetInventoryData(id, type); };
    ForEachId(_troopConfigMng->_dragonData, Dragon, request);
    ForEachId(_troopConfigMng->_heroItemData, HeroItem, request);
    ForEachId(_troopConfigMng->_skillConfig, Skill, request);
    ForEachId(_troopConfigMng->_runeItemData, Rune, request);

    Every(this, kBadgeSeconds, [this] { RefreshBadges(); });
    // Marked by hand so that the direct call below counts these kinds now and does not leave them
    // to the first tick.
    for (const GameItemType type : {HeroItem, Dragon, Skill, Rune})
        _checkItemType[type] = true;
    RefreshBadges();
    LocalContext().Register<InventoryHelper>(this);
}

// Gives null for a kind without a table. The id is taken by value because the coroutine may
// outlive the caller's string.
Task<Ref<IInventoryUIData>> InventoryHelper::GetInventoryData(std::string id, GameItemType type, int fixedAmound) {
    const Records* records = _masterDict.Find(type);
    if (!records) {
        Log::Error("This Type is not implemented yet: {}", NameOf(type));
        co_return nullptr;
    }
    const auto* cached = records->Find(id);
    const Ref<GeneralInventoryUIData> record = cached ? cached->get() : co_await RequestRecord(id, type);
    // The record is shared, so an amount of 5 set here shows for everyone who holds it, and a
    // later call with the default -1 does not clear it.
    if (fixedAmound != kOwnedAmount)
        record->_fixedAmount = fixedAmound;
    co_return record;
}

// Requests for the same item that arrive while its icon loads share one task. Two builds would
// each store a record, and the second would destroy the one already handed out by the first.
InventoryHelper::RecordTask InventoryHelper::RequestRecord(const std::string& id, GameItemType type) {
    const std::pair key(type, id);
    if (const RecordTask* pending = _pendingRecords.Find(key))
        return *pending;
    const RecordTask building = BuildRecord(id, type);
    // Stored before the removal is hooked up, so that the removal finds the entry whenever it
    // runs.
    _pendingRecords[key] = building;
    building.OnDone(this, [this, key] { _pendingRecords.Remove(key); });
    return building;
}

// An id that the catalogue does not know still gets a record, stored under the requested id but
// with empty texts and no icons.
InventoryHelper::RecordTask InventoryHelper::BuildRecord(std::string id, GameItemType type) {
    const auto config = _troopConfigMng->GetGeneralData(id, type);
    Ref<Sprite> icon;
    if (config)
        icon = co_await Assets::LoadAsync<Sprite>(config->IconPath());

    // Nothing waits from here on, so the equipped flag and the progress are read as they stand
    // once the icon has loaded, not as they were at the request.
    std::unique_ptr<GeneralInventoryUIData> record = NewRecord(id, type);
    if (config) {
        record->_id = config->ID();
        record->_name = config->Name();
        record->_desc = config->Desc();
        record->_rarity = config->Rarity();
        record->_icon = icon;
        record->_rarityIcon = FindFrame(type, record->_rarity);
    }
    BindProgress(*record, id);

    // Taken before the move, which leaves `record` empty.
    const Ref<GeneralInventoryUIData> built = record.get();
    _masterDict.At(type)[id] = std::move(record);
    _checkItemType[type] = true;
    co_return built;
}

// Every kind but troops gets the equipable type, which `SetEquipped` relies on when it casts. The
// flag starts from the slots in the save.
std::unique_ptr<GeneralInventoryUIData> InventoryHelper::NewRecord(const std::string& id, GameItemType type) const {
    std::unique_ptr<GeneralInventoryUIData> record;
    if (type == GameItemType::Troop) {
        record = std::make_unique<GeneralInventoryUIData>();
    } else {
        auto equipable = std::make_unique<GeneralEquipableUIData>();
        equipable->IsEquiped.Set(IsInSlot(id, type));
        record = std::move(equipable);
    }
    record->_itemType = type;
    record->_fixedAmount = kOwnedAmount;
    return record;
}

// Without a progress entry the cells stay `None()` and the maximum level stays 0.
void InventoryHelper::BindProgress(GeneralInventoryUIData& record, const std::string& id) const {
    const UserItemGeneralData* progress = _playerData->MasterData()._troopData.GetItemData(id, record._itemType);
    if (!progress)
        return;
    record._amount = progress->Amount();
    record._lvl = progress->Level();
    record._star = progress->Star();
    record._lvlProgress = progress->LevelProgress();
    // The requirement is computed, not saved, so it gets a cell of its own. That cell must exist
    // before `RefreshRequirement` sets it.
    record._lvlUpRequire = Cell<int>();
    record._maxLvl = kMaxItemLevel;
    RefreshRequirement(record);
}

// Null when the kind has no frame list or its list lacks the rarity. The first match wins if an
// entry is repeated.
Ref<Sprite> InventoryHelper::FindFrame(GameItemType type, Rarity rarity) const {
    const auto frames = std::ranges::find(_itemTypeRarityMap, type, &ItemTypeRarityMap::_type);
    if (frames == _itemTypeRarityMap.end())
        return nullptr;
    const auto frame = std::ranges::find(frames->_data, rarity, &IconRarityMap::_rarity);
    return frame == frames->_data.end() ? nullptr : frame->_icon;
}

// Looks up the level after the current one: an item at level 4 shows what level 5 asks for. Call
// it after each change of level.
void InventoryHelper::RefreshRequirement(const IInventoryUIData& item) const {
    const int nextLevel = item.Level().Value() + 1;
    item.LevelUpRequirement().Set(_upgradeDataMng->GetRequirementAtLvl(nextLevel, item.Rarity(), item.ItemType()));
}

Task<> InventoryHelper::AddItemCard(std::string id, int num, GameItemType type) {
    if (type == GameItemType::Form)
        co_return;
    // Runs before anything is awaited, so a caller may drop the task and still have the cards
    // granted. A kind that takes no cards leaves the bonuses alone.
    if (AddCards(_playerData->MasterData()._troopData, id, num, type))
        _playerAttribute->OnBonusItemChanged(TraitsOf(type).layer);
    // Comes after the grant, so that a record first built here binds to the progress with the new
    // cards in it.
    RefreshRequirement(*co_await GetInventoryData(id, type));
    _checkItemType[type] = true;
}

// One card is enough: level 0 with 1 card counts as unlocked, while an entry with both at 0 does
// not.
bool InventoryHelper::IsItemUnlocked(const std::string& id, GameItemType type) const {
    const UserItemGeneralData* progress = _playerData->MasterData()._troopData.GetItemData(id, type);
    return progress && (progress->Level().Value() > 0 || progress->LevelProgress().Value() > 0);
}

// If `TryUpgradeLevel` answers level 5 with 20 cards used for an item at level 3 with 25 cards,
// the item ends at level 5 with 5 cards left.
void InventoryHelper::EnhanceLevel(Ref<IInventoryUIData> item) {
    const GameItemType type = item->ItemType();
    const int level = item->Level().Value();
    const auto reached = _upgradeDataMng->TryUpgradeLevel(level, type, item->Rarity(), item->LevelProgress().Value());
    if (reached.nextLevel > level) {
        item->Level().Set(reached.nextLevel);
        item->LevelProgress().Add(-reached.cardsUsed);
        // Must follow the new level, which it reads back from the cell.
        RefreshRequirement(*item);
        if (type == GameItemType::Rune)
            _playerAttribute->OnRuneSlotChanged();
    }
    // Reached even when no level was gained.
    _playerAttribute->OnBonusItemChanged(TraitsOf(type).layer);
    _checkItemType[type] = true;
}

// Covers only the records already built; an item whose icon is still loading is left out. The
// level before and after tells which items go into the summary.
std::vector<InventoryHelper::UpgradedItemData> InventoryHelper::EnhanceAllItems(GameItemType type) {
    std::vector<UpgradedItemData> upgraded;
    const Records* records = _masterDict.Find(type);
    if (!records)
        return upgraded;
    for (const auto& [id, record] : *records) {
        const int before = record->_lvl.Value();
        EnhanceLevel(record.get());
        if (record->_lvl.Value() > before)
            upgraded.push_back({record->_id, before, record->_lvl.Value(), record->_icon, record->_rarityIcon});
    }
    return upgraded;
}

// Having exactly enough cards counts: 10 of 10 is upgradeable, 9 of 10 is not.
void InventoryHelper::CheckUpgradeable(GameItemType type) {
    const Records* records = _masterDict.Find(type);
    const std::optional<FeatureType> badge = TraitsOf(type).upgradeBadge;
    if (!records || !badge)
        return;
    const auto upgradeable = std::ranges::count_if(*records, [](const Records::Entry& entry) {
        return entry.second->_lvlProgress.Value() >= entry.second->_lvlUpRequire.Value();
    });
    // Replaces the former count, so repeated calls do not add up.
    _featureNotiService->GetSubcriber(*badge).Set(static_cast<int>(upgradeable));
}

// Does nothing for a kind without a slot badge, such as hero items.
void InventoryHelper::UpdateAvailableSlot(GameItemType type) {
    if (const std::optional<FeatureType> badge = TraitsOf(type).slotBadge)
        _featureNotiService->GetSubcriber(*badge).Set(
            _playerData->MasterData()._troopData.GetTotoalAvailableSlot(type));
}

// Free slots are read from the save on every run, while the upgrade counts, which walk all records
// of a kind, wait for a mark.
void InventoryHelper::RefreshBadges() {
    for (const GameItemType type : {GameItemType::Dragon, GameItemType::Skill, GameItemType::Rune})
        UpdateAvailableSlot(type);
    for (auto& [type, marked] : _checkItemType) {
        // Clears the mark as it reads it, so many changes between two runs cost one recount.
        if (std::exchange(marked, false))
            CheckUpgradeable(type);
    }
}

// Found icons are kept in `_currencyDict`. A currency missing from the list gives null and is
// searched for again next time.
Ref<Sprite> InventoryHelper::GetCurrencyIcon(CurrencyType type) {
    if (const Ref<Sprite>* cached = _currencyDict.Find(type))
        return *cached;
    const auto entry = std::ranges::find(_currencyIcons, type, &CurencyIconMap::_type);
    if (entry == _currencyIcons.end())
        return nullptr;
    return _currencyDict[type] = entry->_icon;
}

// The rarity's number is the position in the list, so 2 gives the third icon. A negative number
// turns into a huge index and gives null, like one past the end.
Ref<Sprite> InventoryHelper::GetRarityIcon(Rarity rarity) const {
    const auto index = static_cast<std::size_t>(rarity);
    return index < _rarityIconList.size() ? _rarityIconList[index] : nullptr;
}

void InventoryHelper::CheatUnlockData() {
    // The tasks are dropped, so the records may refresh after this returns.
    const auto grant = [this](const std::string& id, GameItemType type) { AddItemCard(id, 1, type); };
    ForEachId(_troopConfigMng->_heroItemData, GameItemType::HeroItem, grant);
    ForEachId(_troopConfigMng->_skillConfig, GameItemType::Skill, grant);
    ForEachId(_troopConfigMng->_dragonData, GameItemType::Dragon, grant);
}

} // namespace fh

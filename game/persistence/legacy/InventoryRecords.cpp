/*
 * Names the members of the inventory, artifact, collection, currency and merge records, and
 * carries the artifact rules. ArtifactData keeps its progress records by id together with a count
 * of those owned, where owned means a level above 0. TryGetProgessionById creates a missing record
 * and AddItem advances an existing one, so a new artifact needs the first call before the second
 * has an effect on it.
 */
#include "game/persistence/legacy/InventoryRecords.h"

namespace fh::legacy {

void UISlotState::Describe(Type<UISlotState>& type) {
    type.Field("Status", &UISlotState::Status);
    type.Field("EquippedId", &UISlotState::EquippedId);
}

void EmotionSlotData::Describe(Type<EmotionSlotData>& type) {
    type.Field("IsLock", &EmotionSlotData::IsLock);
}

// Level and CurrentExp start as None, so a record built by default differs from one at level 0
// with no experience.
void EntityProgression::Describe(Type<EntityProgression>& type) {
    type.Field("Id", &EntityProgression::Id);
    type.Field("Level", &EntityProgression::Level);
    type.Field("CurrentExp", &EntityProgression::CurrentExp);
}

// Slots are keyed by number and progress by id. A slot names its occupant through EquippedId, so
// the two kinds of map are joined only by that text.
void InventoryData::Describe(Type<InventoryData>& type) {
    type.Field("PetSlotState", &InventoryData::PetSlotState);
    type.Field("GearSlotState", &InventoryData::GearSlotState);
    type.Field("SkillSlotState", &InventoryData::SkillSlotState);
    type.Field("EmotionSlot", &InventoryData::EmotionSlot);
    type.Field("HeroProgression", &InventoryData::HeroProgression);
    type.Field("SkillProgression", &InventoryData::SkillProgression);
    type.Field("PetProgression", &InventoryData::PetProgression);
    type.Field("GearProgression", &InventoryData::GearProgression);
    type.Field("HeroPromote", &InventoryData::HeroPromote);
}

void ArtifactData::Describe(Type<ArtifactData>& type) {
    // Despite its name this is keyed by artifact id and holds progress; the numbered slots are in
    // AntiqueSlotState.
    type.Field("_artifactItemSlot", &ArtifactData::_artifactItemSlot);
    type.Field("AntiqueSlotState", &ArtifactData::AntiqueSlotState);
    // Derived from the levels in _artifactItemSlot, yet described as a field of its own. AddItem
    // brings it up to date; changing a level directly does not.
    type.Field("_totalItems", &ArtifactData::_totalItems);
    type.Field("HasSummonedItems", &ArtifactData::HasSummonedItems);
}

void CollectionProgression::Describe(Type<CollectionProgression>& type) {
    type.Field("CollectionLevel", &CollectionProgression::CollectionLevel);
}

void CollectionData::Describe(Type<CollectionData>& type) {
    type.Field("CollectionDataProgression", &CollectionData::CollectionDataProgression);
}

void CurrencyData::Describe(Type<CurrencyData>& type) {
    type.Field("Data", &CurrencyData::Data);
    type.Field("LastUpdatedTime", &CurrencyData::LastUpdatedTime);
}

void TransactionHistoryData::Describe(Type<TransactionHistoryData>& type) {
    type.Field("WatchAdsNumberByLocation", &TransactionHistoryData::WatchAdsNumberByLocation);
}

// Several cells start at -1, such as MaxNumOfProduce and SlotLevel, so a fresh record can be told
// from one that holds 0. NumOfProduce starts at 10.
void MergeData::Describe(Type<MergeData>& type) {
    type.Field("isInitialized", &MergeData::isInitialized);
    type.Field("NewBallUnlocked", &MergeData::NewBallUnlocked);
    type.Field("NumOfProduce", &MergeData::NumOfProduce);
    type.Field("MaxNumOfProduce", &MergeData::MaxNumOfProduce);
    type.Field("ProduceTime", &MergeData::ProduceTime);
    type.Field("AutoMergeTime", &MergeData::AutoMergeTime);
    type.Field("AutoProduceTime", &MergeData::AutoProduceTime);
    type.Field("SlotLevel", &MergeData::SlotLevel);
    type.Field("ListItemByLevel", &MergeData::ListItemByLevel);
    type.Field("LeaveTime", &MergeData::LeaveTime);
    type.Field("LevelEquipToHero", &MergeData::LevelEquipToHero);
    type.Field("LevelEquipToPet", &MergeData::LevelEquipToPet);
    type.Field("AutoUseRechargeWhenOutOfBall", &MergeData::AutoUseRechargeWhenOutOfBall);
    type.Field("itemProduced", &MergeData::itemProduced);
    type.Field("AutoProduceAndMergeCounterTime", &MergeData::AutoProduceAndMergeCounterTime);
    type.Field("BonusProductionTimeDate", &MergeData::BonusProductionTimeDate);
    type.Field("BonusProductionTime", &MergeData::BonusProductionTime);
    type.Field("IsBonusProductionTime", &MergeData::IsBonusProductionTime);
}

// Returns a reference into the map, so changes made through it change the stored record. A new
// record gets real cells at 0 in place of the default None, and leaves _totalItems alone, because
// level 0 does not count as owned.
EntityProgression& ArtifactData::TryGetProgessionById(const std::string& id) {
    if (!_artifactItemSlot.Contains(id))
        _artifactItemSlot[id] = {id, Cell(0), Cell(0)};
    return _artifactItemSlot.At(id);
}

// An unknown id adds no record, but the total is still recounted.
void ArtifactData::AddItem(const std::string& id, int value) {
    if (const EntityProgression* item = _artifactItemSlot.Find(id)) {
        item->CurrentExp.Add(value);
        // Only a record at level 0 is raised, and only to 1. From level 0 with no experience,
        // adding 5 gives experience 5 and level 1; adding 5 more gives 10 and the level stays 1.
        // Adding 0 leaves it at level 0.
        if (item->CurrentExp.Value() > 0 && item->Level.Value() == 0)
            item->Level.Set(1);
    }
    // The total is counted afresh and not incremented, so repeated additions to one artifact count
    // it once. Levels 0, 1 and 3 give a total of 2.
    const auto isOwned = [](const auto& entry) { return entry.second.Level.Value() > 0; };
    _totalItems.Set(static_cast<int>(std::count_if(_artifactItemSlot.begin(), _artifactItemSlot.end(), isOwned)));
}

} // namespace fh::legacy

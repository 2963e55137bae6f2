#pragma once

#include "engine/core/Type.h"

namespace fh::legacy {

/// A text that a document may store as null.
using OptionalText = std::optional<std::string>;
using BigDoubleReactiveProperty = Cell<BigDouble>;

enum class UISlotStateStatus : std::uint8_t { Available, Locked, Equipped, Upgradable };

constexpr std::string_view EnumNames(UISlotStateStatus) {
    return "Available Locked Equipped Upgradable";
}

enum class HeroStatus { Locked, Upgradable, Promote, MaxLevel };
enum class NodeTreeState { Locked, Unlocked, MaxLevel };

/// What a slot holds.
struct UISlotState {
    static void Describe(Type<UISlotState>& type);

    bool operator==(const UISlotState&) const = default;

    UISlotStateStatus Status = UISlotStateStatus::Available;
    OptionalText EquippedId;
};

using UISlotStateReactiveProperty = Cell<UISlotState>;

/// Whether an emotion slot is still shut.
struct EmotionSlotData {
    static void Describe(Type<EmotionSlotData>& type);

    bool IsLock = false;
};

/// How far one hero, skill, pet, piece of gear or artifact has come.
struct EntityProgression {
    static void Describe(Type<EntityProgression>& type);

    OptionalText Id;
    Cell<int> Level = Cell<int>::None();
    Cell<int> CurrentExp = Cell<int>::None();
};

/// Everything owned, and the slots it sits in.
struct InventoryData {
    static void Describe(Type<InventoryData>& type);

    OrderedMap<int, UISlotStateReactiveProperty> PetSlotState;
    OrderedMap<int, UISlotStateReactiveProperty> GearSlotState;
    OrderedMap<int, UISlotStateReactiveProperty> SkillSlotState;
    OrderedMap<int, EmotionSlotData> EmotionSlot;
    OrderedMap<std::string, EntityProgression> HeroProgression;
    OrderedMap<std::string, EntityProgression> SkillProgression;
    OrderedMap<std::string, EntityProgression> PetProgression;
    OrderedMap<std::string, EntityProgression> GearProgression;
    OrderedMap<std::string, Cell<int>> HeroPromote;
};

/// The artifacts found, and their slots.
struct ArtifactData {
    static void Describe(Type<ArtifactData>& type);

    /// Created at level 0 when there is none.
    EntityProgression& TryGetProgessionById(const std::string& id);
    /// Adds experience to a known artifact; the first brings it to level 1.
    void AddItem(const std::string& id, int value);

    OrderedMap<std::string, EntityProgression> _artifactItemSlot;
    OrderedMap<int, UISlotStateReactiveProperty> AntiqueSlotState;
    Cell<int> _totalItems;
    bool HasSummonedItems = false;
};

/// The level of one collection.
struct CollectionProgression {
    static void Describe(Type<CollectionProgression>& type);

    int CollectionLevel = 0;
};

/// The collections, by id.
struct CollectionData {
    static void Describe(Type<CollectionData>& type);

    OrderedMap<std::string, CollectionProgression> CollectionDataProgression;
};

/// One balance, and when it last changed.
struct CurrencyData {
    static void Describe(Type<CurrencyData>& type);

    BigDoubleReactiveProperty Data = BigDoubleReactiveProperty::None();
    std::int64_t LastUpdatedTime = 0;
};

/// How many advertisements were watched at each place.
struct TransactionHistoryData {
    static void Describe(Type<TransactionHistoryData>& type);

    std::optional<OrderedMap<std::string, Cell<int>>> WatchAdsNumberByLocation;
};

/// The merge board.
struct MergeData {
    static void Describe(Type<MergeData>& type);

    bool isInitialized = false;
    OrderedMap<int, bool> NewBallUnlocked;
    Cell<int> NumOfProduce{10};
    Cell<int> MaxNumOfProduce{-1};
    Cell<float> ProduceTime{-1.0f};
    Cell<float> AutoMergeTime{-1.0f};
    Cell<float> AutoProduceTime{-1.0f};
    Cell<int> SlotLevel{-1};
    std::vector<int> ListItemByLevel;
    DateTime LeaveTime;
    Cell<int> LevelEquipToHero{1};
    OrderedMap<int, Cell<int>> LevelEquipToPet;
    Cell<bool> AutoUseRechargeWhenOutOfBall{true};
    Cell<int> itemProduced;
    Cell<int> AutoProduceAndMergeCounterTime;
    OptionalText BonusProductionTimeDate = "";
    float BonusProductionTime = 0;
    bool IsBonusProductionTime = false;
};

} // namespace fh::legacy

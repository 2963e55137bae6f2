#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"
#include "game/data/Rarity.h"

namespace fh {

class InventoryHelper;
class PlayerProfile;
class TroopDataMng;
struct SummonTypeData;

/// The weight of one rarity; the weights of a table need not add up to 100.
struct RateByRarity {
    static void Describe(Type<RateByRarity>& type);

    Rarity _rarity{};
    float _percen = 0;
};

/// The rates of one summon level.
struct TroopSummonData {
    static void Describe(Type<TroopSummonData>& type);

    int _level = 0;
    std::vector<RateByRarity> _config;
};

/// What a summon of one kind gave.
struct SummonTroopResult {
    /// Cards by item id, in the order first drawn.
    OrderedMap<std::string, int> _resultDict;
    /// An entry for each draw of an item that was not owned before the summon.
    std::vector<std::string> _newItemList;
};

/// How many cards of an item were drawn, and as what kind.
struct ItemAmountAndType {
    int _amount = 0;
    GameItemType _type{};
};

/// What a roll over several kinds gave, in the order first drawn.
struct SummonRandomTroopResult {
    OrderedMap<std::string, ItemAmountAndType> _resultDict;
};

/// Draws random items.
class SummonData : public ZORBehaviour {
public:
    static constexpr int kMaxLevel = 10;

    static void Describe(Type<SummonData>& type);

    /// With `isFromSummonAction` it also grants the cards and advances the quests and the summon level.
    SummonTroopResult SummonArmy(int total, GameItemType type, bool isFromSummonAction);

    // These only roll; the caller grants the cards.
    SummonRandomTroopResult SummonRandomAtRarity(int total, Rarity rarity) const;
    SummonRandomTroopResult SummonRandom(int total) const;
    static OrderedMap<GameItemType, int> BuildRandonItemType(int total);

    /// The draws needed to leave each summon level, indexed by the level.
    std::vector<int> _levelUpConfig;

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    SummonTroopResult Draw(int total, GameItemType type) const;
    void AdvanceLevel(int total, GameItemType type);
    const SummonTypeData* ProgressOf(GameItemType type) const;
    const TroopSummonData* RatesAt(int level) const;
    std::string PickItem(GameItemType type, Rarity rarity) const;
    std::string FirstItemOf(GameItemType type) const;

    std::vector<TroopSummonData> _troopSummonConfig;
    Ref<TroopDataMng> _troopDataMng;
    Ref<PlayerProfile> _userData;
    Ref<InventoryHelper> _invenHelper;
    int _expX5 = 5;
    // The very first draw of each kind, which also stands in for a rarity without items.
    std::string First_Dragon;
    std::string First_Hero;
    std::string First_Item;
    std::string First_skill;
    std::string First_Rune;
};

} // namespace fh

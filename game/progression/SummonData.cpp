/*
 * Draws random items in two steps: a rarity by weight, then an even pick among the items of that
 * rarity. SummonArmy draws one kind with the rates of its summon level and, for a real summon,
 * reports to the quests, advances the level and grants the cards. SummonRandom and
 * SummonRandomAtRarity spread their draws over several kinds and leave the save alone. The
 * progress of each kind lives in the save; it selects the rates and is moved on only by
 * AdvanceLevel.
 */
#include "game/progression/SummonData.h"

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Sprite.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/QuestProgressEvent.h"

namespace fh {
namespace {

const RegisterType<SummonData, ZORBehaviour> kSummonData("SummonData");

// Walks the running sum of the weights until it reaches the random point. With weights 70, 25 and
// 5 and a random value of 0.8, the point is 80; the sum goes 70, then 95, so the second rarity
// wins. Scaling by the total is what lets weights add up to something other than 100.
Rarity RollRarity(const TroopSummonData& rates) {
    float total = 0;
    for (const RateByRarity& rate : rates._config)
        total += rate._percen;
    const float hit = Random::Shared().Value() * total;
    float reached = 0;
    for (const RateByRarity& rate : rates._config) {
        reached += rate._percen;
        if (reached >= hit)
            return rate._rarity;
    }
    // An empty table ends here. Otherwise the last sum equals `total`, since both add the same
    // weights in the same order.
    return Rarity::COMMON;
}

// Gives each item the same chance. The size is passed as the upper bound, so this relies on Range
// leaving that bound out.
template <class Config>
std::string PickFrom(const ConfigList<Config>& items, const std::string& fallback) {
    if (items.empty())
        return fallback;
    return items.at(static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(items.size()))))->ID();
}

void AddDraw(SummonRandomTroopResult& result, const std::string& id, GameItemType type) {
    if (id.empty())
        return;
    ItemAmountAndType& entry = result._resultDict[id];
    // A new entry starts at 0, so only the first draw of an id stores its kind; later ones just
    // raise the amount.
    if (entry._amount++ == 0)
        entry._type = type;
}

// Kinds without a summon quest, heroes among them, give no value, and SummonArmy then publishes
// nothing.
std::optional<QuestTriggerType> QuestTriggerOf(GameItemType type) {
    switch (type) {
    case GameItemType::Skill:
        return QuestTriggerType::Summon_Skill;
    case GameItemType::Dragon:
        return QuestTriggerType::Summon_Dragon;
    case GameItemType::HeroItem:
        return QuestTriggerType::Summon_Equipment;
    case GameItemType::Rune:
        return QuestTriggerType::Summon_Rune;
    default:
        return std::nullopt;
    }
}

} // namespace

void RateByRarity::Describe(Type<RateByRarity>& type) {
    type.Field("_rarity", &RateByRarity::_rarity);
    type.Field("_percen", &RateByRarity::_percen);
}

void TroopSummonData::Describe(Type<TroopSummonData>& type) {
    type.Field("_level", &TroopSummonData::_level);
    type.Field("_config", &TroopSummonData::_config);
}

void SummonData::Describe(Type<SummonData>& type) {
    type.Field("_troopSummonConfig", &SummonData::_troopSummonConfig);
    type.Inject("_troopDataMng", &SummonData::_troopDataMng);
    type.Inject("_userData", &SummonData::_userData);
    type.Inject("_invenHelper", &SummonData::_invenHelper);
    type.Field("_expX5", &SummonData::_expX5);
    type.Field("_levelUpConfig", &SummonData::_levelUpConfig);
    type.Field("First_Dragon", &SummonData::First_Dragon);
    type.Field("First_Hero", &SummonData::First_Hero);
    type.Field("First_Item", &SummonData::First_Item);
    type.Field("First_skill", &SummonData::First_skill);
    type.Field("First_Rune", &SummonData::First_Rune);
}

void SummonData::OnDependenciesReady() {
    LocalContext().Register<SummonData>(this);
}

void SummonData::Validate(ContentCheck& check) const {
    for (int level = 1; level <= kMaxLevel; ++level)
        check.Require(RatesAt(level) != nullptr, fmt::format("no rates for summon level {}", level));
    // AdvanceLevel uses the level itself as the index: levels 1 to 9 read entries 1 to 9, so ten
    // entries are needed and entry 0 is never read there.
    check.Require(std::ssize(_levelUpConfig) >= kMaxLevel, "each summon level below the last needs a draw count");
    for (const std::string& id : {First_Dragon, First_Item, First_skill, First_Rune})
        check.RequireAsset<Sprite>(id + "_icon");
}

SummonTroopResult SummonData::SummonArmy(int total, GameItemType type, bool isFromSummonAction) {
    // Drawing comes before everything else: it reads the level and progress that AdvanceLevel
    // changes, and it has to check for new items before their cards are granted.
    SummonTroopResult result = Draw(total, type);
    if (!isFromSummonAction)
        return result;
    // The quests are credited with the number of draws asked for.
    if (const auto trigger = QuestTriggerOf(type))
        Broker::Publish(QuestProgressEvent{*trigger, total});
    AdvanceLevel(total, type);
    for (const auto& [id, count] : result._resultDict) {
        Log::Debug("Summoned {} x{}", id, count);
        _invenHelper->AddItemCard(id, count, type);
    }
    return result;
}

// Changes nothing in the save. A kind without progress, or a level without rates, gives an empty
// result.
SummonTroopResult SummonData::Draw(int total, GameItemType type) const {
    SummonTroopResult result;
    const SummonTypeData* progress = ProgressOf(type);
    const TroopSummonData* rates = progress ? RatesAt(progress->_Level.Value()) : nullptr;
    if (!rates)
        return result;
    // Level 1 without progress means that no summon of this kind has been counted yet. The first
    // draw is then the fixed item and the rest are random: a first summon of ten rolls nine times.
    const bool isFirstSummon = progress->_Level.Value() == 1 && progress->_Progress.Value() == 0;
    for (int draw = 0; draw < total; ++draw) {
        const std::string id = isFirstSummon && draw == 0 ? FirstItemOf(type) : PickItem(type, RollRarity(*rates));
        if (id.empty())
            continue;
        // No card is granted during the loop, so the answer for an item is the same at its first
        // and its later draws.
        if (!_invenHelper->IsItemUnlocked(id, type))
            result._newItemList.push_back(id);
        ++result._resultDict[id];
    }
    return result;
}

// Rises by one level at most per call and carries the rest over: with 50 needed, 45 done and 10
// more, the level goes up and 5 remain. At the last level nothing is counted any more.
void SummonData::AdvanceLevel(int total, GameItemType type) {
    const SummonTypeData* progress = ProgressOf(type);
    if (!progress || progress->_Level.Value() >= kMaxLevel)
        return;
    // Read before the level rises, because the draws being subtracted belong to the level that is
    // left.
    const int needed = _levelUpConfig.at(static_cast<std::size_t>(progress->_Level.Value()));
    int draws = progress->_Progress.Value() + total;
    if (draws >= needed) {
        progress->_Level.Add(1);
        draws -= needed;
    }
    progress->_Progress.Set(draws);
}

// The rarity is given, so neither the summon level nor its rates matter here.
SummonRandomTroopResult SummonData::SummonRandomAtRarity(int total, Rarity rarity) const {
    SummonRandomTroopResult result;
    for (const auto& [type, draws] : BuildRandonItemType(total)) {
        for (int draw = 0; draw < draws; ++draw)
            AddDraw(result, PickItem(type, rarity), type);
    }
    return result;
}

SummonRandomTroopResult SummonData::SummonRandom(int total) const {
    SummonRandomTroopResult result;
    for (const auto& [type, draws] : BuildRandonItemType(total)) {
        const SummonTypeData* progress = ProgressOf(type);
        const TroopSummonData* rates = progress ? RatesAt(progress->_Level.Value()) : nullptr;
        // Draws of a kind without rates are dropped, so the result can hold fewer cards than
        // `total`. The fixed first item of Draw plays no part here.
        for (int draw = 0; rates && draw < draws; ++draw)
            AddDraw(result, PickItem(type, RollRarity(*rates)), type);
    }
    return result;
}

// Picks a kind afresh for each draw, with equal chances, so the counts add up to `total` but a
// kind may be absent. Heroes are not among the kinds.
OrderedMap<GameItemType, int> SummonData::BuildRandonItemType(int total) {
    constexpr GameItemType kKinds[] = {GameItemType::HeroItem, GameItemType::Dragon, GameItemType::Skill,
                                       GameItemType::Rune};
    OrderedMap<GameItemType, int> draws;
    for (int draw = 0; draw < total; ++draw)
        ++draws[kKinds[Random::Shared().Range(0, static_cast<int>(std::size(kKinds)))]];
    return draws;
}

// Points into the save itself, so what AdvanceLevel writes through it is the player's progress.
// Null means the save has no entry for the kind.
const SummonTypeData* SummonData::ProgressOf(GameItemType type) const {
    return _userData->MasterData()._summonData._dataDict.Find(type);
}

// Finds the table by its level field and not by position, so the tables may be listed in any
// order.
const TroopSummonData* SummonData::RatesAt(int level) const {
    const auto rates = std::ranges::find(_troopSummonConfig, level, &TroopSummonData::_level);
    return rates == _troopSummonConfig.end() ? nullptr : &*rates;
}

// When no item has the rolled rarity, the kind's fixed first item is returned, whatever its own
// rarity. An unsupported kind gives an empty id, which Draw and AddDraw skip.
std::string SummonData::PickItem(GameItemType type, Rarity rarity) const {
    switch (type) {
    case GameItemType::Hero:
        return PickFrom(_troopDataMng->GetHeroesByRarity(rarity), First_Hero);
    case GameItemType::Skill:
        return PickFrom(_troopDataMng->GetSkillsByRarity(rarity), First_skill);
    case GameItemType::Dragon:
        return PickFrom(_troopDataMng->GetDragonByRarity(rarity), First_Dragon);
    case GameItemType::HeroItem:
        return PickFrom(_troopDataMng->GetHeroItemsByRarity(rarity), First_Item);
    case GameItemType::Rune:
        return PickFrom(_troopDataMng->GetRuneItemsByRarity(rarity), First_Rune);
    default:
        return {};
    }
}

std::string SummonData::FirstItemOf(GameItemType type) const {
    switch (type) {
    case GameItemType::Hero:
        return First_Hero;
    case GameItemType::Skill:
        return First_skill;
    case GameItemType::Dragon:
        return First_Dragon;
    case GameItemType::HeroItem:
        return First_Item;
    case GameItemType::Rune:
        return First_Rune;
    default:
        return {};
    }
}

} // namespace fh

/*
 * Repairs a loaded save by walking its described fields and comparing each number, enumeration and
 * table key with what the game accepts. OfTheGame builds the list of ranges, partly from content
 * tables, and Repair hands it to a Walk. The Walk goes down through records, lists, maps and
 * holders while keeping two parallel key paths, one for the log and one for looking up ranges.
 * Repairs are made in place, and their count is returned.
 */
#include "game/persistence/SaveRepair.h"

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/persistence/MasterData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fh {
namespace {

constexpr int kMostCount = SaveRepair::kMostCount;
/// The stages past the last authored one repeat it, and no player reaches this many.
constexpr int kMostStages = 10'000'000;
/// Quests, login days, tutorial chapters: positions in short tables.
constexpr int kMostPositions = 100'000;
// The longest cases: a leap year has 366 days, and a year can reach into a 53rd week.
constexpr int kDaysOfAYear = 366;
constexpr int kWeeksOfAYear = 53;

/// The number of entries of a list in a content table, or its largest whole number; `fallback` when there is none.
int Measure(std::string_view file, std::initializer_list<std::string_view> keys, int fallback, bool largest) {
    try {
        // Each failure to read a table ends in the fallback, so a missing or malformed table does
        // not stop a save from being repaired.
        if (!Content::Exists(file))
            return fallback;
        constexpr bool kThrow = false;
        constexpr bool kAllowComments = true;
        // With exceptions off, malformed text yields a discarded value. That is neither an object
        // nor an array, so the checks below return the fallback.
        const Json table = Json::parse(Content::ReadText(file), nullptr, kThrow, kAllowComments);
        const Json* entry = &table;
        for (const std::string_view key : keys) {
            if (!entry->is_object() || !entry->contains(key))
                return fallback;
            // The check above has to come first, because reading an absent key of a constant JSON
            // object is undefined.
            entry = &(*entry)[std::string(key)];
        }
        // An empty list counts as unknown, so a count is never 0 and the "slots - 1" ranges below
        // do not end at -1.
        if (!entry->is_array() || entry->empty())
            return fallback;
        if (!largest)
            return static_cast<int>(entry->size());
        // Entries that are not whole numbers count as 0. For a list of 20, 40 and 60 the result is
        // 60, where the plain count would be 3.
        int most = 0;
        for (const Json& number : *entry)
            most = std::max(most, number.is_number_integer() ? number.get<int>() : 0);
        return most > 0 ? most : fallback;
    } catch (const std::exception& error) {
        Log::Warning("The ranges of the save cannot follow {}: {}", file, error.what());
        return fallback;
    }
}

int CountIn(std::string_view file, std::initializer_list<std::string_view> keys, int fallback) {
    return Measure(file, keys, fallback, false);
}

int LargestIn(std::string_view file, std::initializer_list<std::string_view> keys, int fallback) {
    return Measure(file, keys, fallback, true);
}

/// Whether the keys of a stored number match a pattern, whose "*" stands for any one key.
bool Matches(std::string_view pattern, std::string_view path) {
    while (!pattern.empty() && !path.empty()) {
        // Without a further slash, find returns npos, and min turns that into the rest of the
        // text.
        const std::size_t patternEnd = std::min(pattern.find('/'), pattern.size());
        const std::size_t pathEnd = std::min(path.find('/'), path.size());
        const std::string_view wanted = pattern.substr(0, patternEnd);
        // The path itself carries "*" for list and map entries. Only a "*" in the pattern accepts
        // that; a pattern that spells out an index or a table key would not match.
        if (wanted != "*" && wanted != path.substr(0, pathEnd))
            return false;
        // Drops the key together with its slash; the min keeps the last key, which has no slash,
        // from running past the end.
        pattern.remove_prefix(std::min(patternEnd + 1, pattern.size()));
        path.remove_prefix(std::min(pathEnd + 1, path.size()));
    }
    return pattern.empty() && path.empty();
}

std::vector<StoredRange> RangesOfTheGame() {
    constexpr std::string_view kHero = "tables/progression/hero.json";
    constexpr std::string_view kStars = "tables/catalogue/stars.json";
    constexpr std::string_view kSummons = "tables/progression/summons.json";
    // The same list is read twice: its length is the highest star, and its largest number is the
    // highest level.
    const int heroStars = CountIn(kHero, {"_mainHeroConfig", "_maxLvlByStar"}, kMostPositions);
    const int heroLevels = LargestIn(kHero, {"_mainHeroConfig", "_maxLvlByStar"}, kMostCount);
    const int skillSlots = CountIn(kStars, {"_skillSlotUnlock"}, kMostPositions);
    // One range serves both tables, so it takes the longer and cuts off neither.
    const int heroSlots = std::max(CountIn(kStars, {"_heroSlotUnlock"}, kMostPositions),
                                   CountIn(kStars, {"_dragonSlotUnlock"}, kMostPositions));
    const int runeSlots = CountIn(kStars, {"_runeSlotUnlock"}, kMostPositions);
    const int dragonStars = CountIn(kStars, {"_dragonStarConfig", "_maxLvl"}, kMostPositions);
    const int summonLevels = CountIn(kSummons, {"_levelUpConfig"}, kMostPositions);
    constexpr int kHeroItemSlots = 7;
    constexpr int kRoles = 6;
    constexpr int kPiecesOfASet = kHeroItemSlots;
    return {
        {"_heigestState", 0, kMostStages},
        {"_currentStage", 0, kMostStages},
        {"_heigestGameMode/*", 0, kMostStages},
        {"HeigestState", 0, kMostStages},
        {"CurrentState", 0, kMostStages},
        {"HeigestGameMode/*", 0, kMostStages},
        {"_localDragonRaidRank", -1, INT_MAX},
        {"_leaderBoadDragonRaid", 0, INT_MAX},
        {"_heroData/_level", 1, heroLevels},
        {"_heroData/_star", 1, heroStars},
        {"_heroData/_equipmentSetData/*", 0, kPiecesOfASet},
        {"_heroData/_heroEquipmentSlotData", 0, kHeroItemSlots - 1},
        {"_heroData/AllEquipmentSlot", 0, kHeroItemSlots - 1},
        {"_heroData/_runeEquipmentSlotData", 0, runeSlots - 1},
        {"_heroData/AllRuneSlot", 0, runeSlots - 1},
        {"_heroData/_RoleData", 0, kRoles - 1},
        {"_troopData/_heroSlotData", 0, heroSlots - 1},
        {"_troopData/_skillSlotData", 0, skillSlots - 1},
        {"_troopData/SkillSlotData", 0, skillSlots - 1},
        {"_troopData/_runeSlotData", 0, runeSlots - 1},
        {"_troopData/RuneSlots", 0, runeSlots - 1},
        {"_troopData/_dragonListData/*/_star", 0, dragonStars},
        {"_userAttributeLevel/*", 1, kMostCount},
        {"_summonData/_dataDict/*/_Level", 1, summonLevels},
        {"_questData/CurrentSequentialQuest/QuestID", -1, kMostPositions},
        {"_questData/DailyQuest/Quest/*/QuestID", -1, kMostPositions},
        {"_questData/DailyQuest/DayOfYear", -1, kDaysOfAYear},
        {"_questData/WeeklyQuest/WeekOfYear", -1, kWeeksOfAYear},
        {"_rewardData/_totalDayClaimed", 0, kMostPositions},
    };
}

/// Walks a described value with the keys that lead to each part, and repairs what it finds.
class Walk {
public:
    explicit Walk(const SaveRepair& repair) : _repair(repair) {}

    int Repairs() const { return _repairs; }

    /// `fallback`, when given, is the default of the same part: a value of the same codec.
    void Visit(const Codec& codec, void* value, const void* fallback) {
        // The kind decides which codec class the casts below assume, so the two must agree.
        switch (codec.kind) {
        case ValueKind::Int:
            return RepairNumber(*static_cast<int*>(value));
        case ValueKind::Enum:
            return RepairEnum(static_cast<const EnumCodec&>(codec), value, fallback);
        case ValueKind::Record:
            return VisitRecord(static_cast<const RecordCodec&>(codec), value, fallback);
        case ValueKind::List:
            return VisitList(static_cast<const ListCodec&>(codec), value);
        case ValueKind::Map:
            return VisitMap(static_cast<const MapCodec&>(codec), value);
        case ValueKind::Cell:
        case ValueKind::Nullable:
            return VisitHeld(static_cast<const HolderCodec&>(codec), value, fallback);
        // Other kinds, strings among them, are left as they are.
        default:
            return;
        }
    }

private:
    /// Keeps the path while a part is visited.
    class Step {
    public:
        // Both paths grow and shrink together. The destructor takes the keys off again on each way
        // out of a scope, which keeps the paths right for the next sibling.
        Step(Walk& walk, std::string_view key, std::string_view pattern) : _walk(walk) {
            _walk._path.emplace_back(key);
            _walk._pattern.emplace_back(pattern);
        }
        ~Step() {
            _walk._path.pop_back();
            _walk._pattern.pop_back();
        }

    private:
        Walk& _walk;
    };

    static std::string Joined(const std::vector<std::string>& parts) {
        std::string joined;
        for (const std::string& part : parts)
            joined += (joined.empty() ? "" : "/") + part;
        return joined;
    }

    // Must be called while the Step of the faulty part is alive, since the message takes its place
    // from the current path. A dropped table entry counts as one repair.
    void Told(std::string_view what) {
        ++_repairs;
        Log::Warning("The save's {} {}", Joined(_path), what);
    }

    void RepairNumber(int& number) {
        const StoredRange& range = _repair.RangeOf(Joined(_pattern));
        // std::clamp requires that the upper bound is not below the lower one. The max ensures it
        // for ranges passed in by a caller: 0 to -1 acts as 0 to 0.
        const int sound = std::clamp(number, range.lowest, std::max(range.lowest, range.highest));
        if (sound == number)
            return;
        Told(fmt::format("is {}, outside {} to {}, and becomes {}", number, range.lowest, range.highest, sound));
        number = sound;
    }

    static bool IsDeclared(const EnumTable& table, int number) {
        return std::ranges::any_of(table.Entries(), [number](const auto& entry) { return entry.value == number; });
    }

    void RepairEnum(const EnumCodec& codec, void* value, const void* fallback) {
        const int number = codec.Get(value);
        if (IsDeclared(codec.Table(), number))
            return;
        const std::shared_ptr<void> fresh = codec.Make();
        // Prefers the default of the field that holds the value over that of the bare enumeration.
        // A slot's `_state` of 9 becomes LOCKED, because that is what a new SlotData holds.
        const int sound = codec.Get(fallback ? fallback : fresh.get());
        Told(fmt::format("is {}, which is no {}, and becomes {}", number, TypeInfo::NameOf(codec.type),
                         codec.Table().NameOf(sound)));
        codec.Set(value, sound);
    }

    void VisitRecord(const RecordCodec& codec, void* record, const void* fallback) {
        // Only a record without a given default makes a new one; records nested in it use the
        // matching parts. It must live until the loop ends, since the fallbacks point into it.
        const std::shared_ptr<void> fresh = fallback ? nullptr : codec.Make();
        const void* defaults = fallback ? fallback : fresh.get();
        const TypeInfo& table = codec.Table();
        for (const FieldInfo& field : table.fields) {
            if (field.injected)
                continue;
            const Step step(*this, field.name, field.name);
            Visit(*field.codec, field.In(record), defaults ? field.In(const_cast<void*>(defaults)) : nullptr);
        }
    }

    void VisitList(const ListCodec& codec, void* list) {
        for (std::size_t index = 0; index < codec.Size(list); ++index) {
            const Step step(*this, std::to_string(index), "*");
            // A default list has no counterpart for an entry, so the entry falls back on the
            // defaults of its own type.
            Visit(codec.Element(), codec.At(list, index), nullptr);
        }
    }

    static std::string KeyText(const Codec& codec, const void* key) {
        if (codec.kind == ValueKind::Enum) {
            const auto& names = static_cast<const EnumCodec&>(codec);
            return names.Table().NameOf(names.Get(key));
        }
        if (codec.kind == ValueKind::Int)
            return std::to_string(*static_cast<const int*>(key));
        if (codec.kind == ValueKind::String)
            return *static_cast<const std::string*>(key);
        return "?";
    }

    /// Whether the table may keep an entry of that key.
    bool IsSoundKey(const Codec& codec, const void* key) {
        if (codec.kind == ValueKind::Enum) {
            const auto& names = static_cast<const EnumCodec&>(codec);
            return IsDeclared(names.Table(), names.Get(key));
        }
        // Keys that are neither enumerations nor numbers, such as package ids, are all kept.
        if (codec.kind != ValueKind::Int)
            return true;
        const int number = *static_cast<const int*>(key);
        // Runs before a Step for the entry is made, so the pattern is that of the map itself. A
        // bad key is refused, not clamped, as clamping could land it on a key already in use.
        const StoredRange& range = _repair.RangeOf(Joined(_pattern));
        return number >= range.lowest && number <= range.highest;
    }

    void VisitMap(const MapCodec& codec, void* map) {
        struct Entry {
            std::shared_ptr<void> key;
            std::shared_ptr<void> value;
        };
        // Entries are first copied out, because the map must not change while ForEach runs over it
        // and Clear would destroy the originals.
        std::vector<Entry> kept;
        bool dropped = false;
        codec.ForEach(map, [&](const void* key, const void* value) {
            if (!IsSoundKey(codec.Key(), key)) {
                const Step step(*this, KeyText(codec.Key(), key), "*");
                Told("is no place the game knows, and is dropped");
                dropped = true;
                return;
            }
            Entry entry{codec.Key().Make(), codec.Element().Make()};
            codec.Key().Assign(entry.key.get(), key);
            codec.Element().Assign(entry.value.get(), value);
            kept.push_back(std::move(entry));
        });
        // An intact map is not rebuilt. Otherwise the kept entries go back in the order they were
        // visited.
        if (dropped) {
            codec.Clear(map);
            for (const Entry& entry : kept)
                codec.Element().Assign(codec.Renew(map, entry.key.get()), entry.value.get());
        }
        // Values are repaired only after the bad keys are gone, so nothing inside a dropped entry
        // is repaired or counted.
        codec.ForEach(map, [&](const void* key, const void* value) {
            const Step step(*this, KeyText(codec.Key(), key), "*");
            Visit(codec.Element(), const_cast<void*>(value), nullptr);
        });
    }

    void VisitHeld(const HolderCodec& codec, void* holder, const void* fallback) {
        // An empty holder stays empty and is not filled with a default.
        if (!codec.Get(holder))
            return;
        const void* heldFallback = fallback ? codec.Get(fallback) : nullptr;
        // No Step is added here, so patterns ignore holders: "_heroData/_star" reaches the number
        // even inside a Cell. If the default's holder is empty, the held value falls back on its
        // own type's defaults.
        codec.Update(holder, [&](void* held) { Visit(codec.Element(), held, heldFallback); });
    }

    const SaveRepair& _repair;
    std::vector<std::string> _path;
    std::vector<std::string> _pattern;
    int _repairs = 0;
};

} // namespace

// Reads the content tables on each call, so an object made earlier keeps the ranges of its time.
SaveRepair SaveRepair::OfTheGame() {
    return SaveRepair(RangesOfTheGame());
}

int SaveRepair::Repair(MasterData& data) const {
    return Repair(CodecOf<MasterData>(), &data);
}

int SaveRepair::Repair(const Codec& codec, void* value) const {
    Walk walk(*this);
    // The walk starts with empty paths, so patterns are relative to the value passed in. A part of
    // the save repaired alone would not match patterns that begin at the whole document.
    walk.Visit(codec, value, nullptr);
    return walk.Repairs();
}

const StoredRange& SaveRepair::RangeOf(std::string_view pattern) const {
    const auto found =
        std::ranges::find_if(_ranges, [pattern](const StoredRange& range) { return Matches(range.pattern, pattern); });
    // Both branches refer to members, so the reference is valid only as long as this object.
    return found == _ranges.end() ? _count : *found;
}

} // namespace fh

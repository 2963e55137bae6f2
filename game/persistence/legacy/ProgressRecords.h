/*
 * Declares the records of the player's progress that the older save model holds and writes as
 * JSON. Their initial values tell a new record from an incomplete one: Cell::None() marks a value
 * nobody has supplied, while a plain Cell starts with a usable default. BuildDefaultProfile and
 * CheckNullProperty replace some of the None cells, so code that meets a record before them must
 * test IsNone. Each record lists its fields in its own Describe, which must be extended together
 * with the struct.
 */
#pragma once

#include "game/data/EntityAttributeType.h"
#include "game/persistence/legacy/EventRecords.h"

namespace fh::legacy {

enum class PlayedGameModeBy { GAME_MODE_KEY, WATCH_ADS };

// The names stand in the order of the enumerators, separated by spaces, so a new enumerator needs
// its name at the same position. The unnamed parameter only selects the overload.
constexpr std::string_view EnumNames(PlayedGameModeBy) {
    return "GAME_MODE_KEY WATCH_ADS";
}

/// A place in the campaign.
struct CampaignBattleSave {
    static void Describe(Type<CampaignBattleSave>& type);

    Cell<int> Chapter;
    Cell<int> Stage;
    Cell<int> Wave;
};

/// Levels, settings and counters.
struct PlayerGeneralData {
    static void Describe(Type<PlayerGeneralData>& type);

    /// Compares only the days of the month.
    bool CheckIfRewardIsClaimable(DateTime serverTime);

    // No value and an empty map are different states here; nothing in this struct creates the map.
    std::optional<OrderedMap<EntityAttributeType, Cell<int>>> CurrentAttributeLevelByType;
    Cell<OptionalText> EquippedHeroId = Cell<OptionalText>::None();
    Cell<CampaignBattleSave> CurrentBattle = Cell<CampaignBattleSave>::None();
    // The one cell of this struct that CheckNullProperty repairs. CurrentBattle and
    // UserHighestState get their cells from BuildDefaultProfile, while EquippedHeroId and
    // PlayerLevel stay None even in a default profile.
    Cell<CampaignBattleSave> HighestBattleStage = Cell<CampaignBattleSave>::None();
    Cell<int> UserHighestState = Cell<int>::None();
    Cell<int> PlayerLevel = Cell<int>::None();
    Cell<bool> soundState = Cell<bool>::None();
    Cell<bool> musicState = Cell<bool>::None();
    Cell<bool> vibrateState = Cell<bool>::None();
    Cell<bool> notificationState = Cell<bool>::None();
    Cell<bool> sleepModeState = Cell<bool>::None();
    Cell<bool> firstEquipPet;
    Cell<bool> firstEquipSkill;
    Cell<bool> showIntro{true};
    Cell<int> PlayerAdsWatchCounter;
    Cell<int> BattleSpeedX2Time = Cell<int>::None();
    Cell<bool> isAutoActiveSkill;
    OrderedMap<std::string, Cell<int>> ViewAdsCount;
    OrderedMap<std::string, Cell<int>> MasteryProgression;
    OrderedMap<std::string, Cell<int>> PromoteMasteryProgression;
    Cell<int> loginRewardIndex{1};
    // Empty, not null: CheckIfRewardIsClaimable takes "" to mean that no reward was claimed yet.
    OptionalText lastClaimRewardDay = "";
    int popUpRecommendCountDaily = 0;
    OptionalText lastPopUpShow = "";
    bool IsClaimed = false;
    // The type is qualified because the member has the same name and would otherwise hide it
    // within the struct.
    OrderedMap<std::string, legacy::EventProgression> EventProgression;
    OptionalText NoAdsExpiredDate = "";
};

/// The tutorial's flags and finished lessons.
struct PlayerTutorialData {
    static void Describe(Type<PlayerTutorialData>& type);

    // Tests only for the key and ignores its number. The order of the conditions matters, since
    // Data may have no value when Contains would be called.
    bool IsTutorialFlagSet(const std::string& flag) const { return !flag.empty() && Data && Data->Contains(flag); }
    void SetTutorialFlag(const std::string& flag);
    void AddIdTutorCompleted(const std::string& id);

    std::optional<OrderedMap<std::string, int>> Data;
    // Constructed in place, so a fresh record accepts AddIdTutorCompleted at once, whereas Data
    // waits for SetTutorialFlag.
    std::optional<OrderedMap<std::string, int>> TutorComplete{std::in_place};
    int CurrentTutIndex = 0;
    OptionalText LastActiveTutorialId = "";
    OptionalText LastCurrentSequnceTut = "";
    bool IsInteractChest = false;
    bool IsInteractEnemy = false;
};

/// How far each side mode is open.
struct PlayerGameModeData {
    static void Describe(Type<PlayerGameModeData>& type);

    PlayedGameModeBy lastPlayedGameModeBy = PlayedGameModeBy::GAME_MODE_KEY;
    OrderedMap<std::string, Cell<int>> maxUnlockedStage;
    // None until BuildDefaultProfile supplies a cell.
    Cell<bool> isSweepable = Cell<bool>::None();
};

/// The research under way.
struct AcademyResearchProgression {
    static void Describe(Type<AcademyResearchProgression>& type);

    OptionalText id;
    DateTime timeEnd;
};

/// The academy.
struct AcademyData {
    static void Describe(Type<AcademyData>& type);

    // The cell itself exists from the start and holds an empty optional while no research is
    // stored, so observers need no None test for that state.
    Cell<std::optional<AcademyResearchProgression>> AcademyResearch;
    Cell<int> SkipByAdsCount;
    int DayOfYear = 0;
    OrderedMap<std::string, Cell<int>> AcademyProgression;
};

/// A cell of the dungeon's grid.
struct HexPosition {
    static void Describe(Type<HexPosition>& type);

    int x = 0;
    int y = 0;
    int z = 0;
};

/// One tile of the dungeon.
struct DungeonMap {
    static void Describe(Type<DungeonMap>& type);

    HexPosition _pos;
};

/// The hex dungeon.
struct DungeonData {
    static void Describe(Type<DungeonData>& type);

    int HexMapLengthWhenSaved = 0;
    std::vector<DungeonMap> MapData;
    Cell<int> DepthReached;
    DateTime ResetTime;
    bool isMapMovedSoIWillNeedToMoveItToFitWhenTheGameStart = false;
};

/// One boost.
struct BlessingBoostData {
    static void Describe(Type<BlessingBoostData>& type);

    // The order of these five members is part of their use: BuildDefaultBoost fills them by
    // position.
    Cell<int> Level = Cell<int>::None();
    Cell<int> Progess = Cell<int>::None();
    Cell<int> RemainActiveTime = Cell<int>::None();
    Cell<int> WatchAdsWaitTime = Cell<int>::None();
    Cell<bool> IsActive = Cell<bool>::None();
};

/// The boosts, by attribute.
struct PlayerBlessingBoost {
    static void Describe(Type<PlayerBlessingBoost>& type);

    void BuildDefaultBoost();

    // Starts empty; an attribute without an entry has no boost record.
    OrderedMap<EntityAttributeType, BlessingBoostData> BoostData;
    // Starts at 1, while the progress beside it starts at the cell's default.
    Cell<int> VipLevel{1};
    Cell<int> VipProgress;
};

} // namespace fh::legacy

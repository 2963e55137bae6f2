/*
 * Takes the middle save, puts one number at or past the edge of its range, and checks that a
 * battle still runs and that the save written afterwards needs no repair. The table kFields names
 * the numbers, Cases turns each into up to three values, and Mutated writes one of them into the
 * JSON through SetAt, along with the copies named in kCopies. The test then boots from that text,
 * plays, saves, and reads the written file back. A number added to the save is covered by adding
 * its path to kFields.
 */
#include "engine/core/Broker.h"
#include "engine/core/Json.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CombatMessages.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/SaveRepair.h"
#include "game/progression/TutorialChanged.h"
#include "platform/storage/Files.h"
#include "tests/support/BattleTest.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace fh {
namespace {

// Taken from SaveRepair, so that the table follows the repair's own limit for counts.
constexpr int kMostCount = SaveRepair::kMostCount;
// Written out here, so it has to be kept equal to the limit the repair uses for stages.
constexpr int kMostStages = 10'000'000;

/// One number of the middle save, by its keys: "#" before the last one renames that table key instead of setting a
/// value. `end` is one past the last sound value.
struct Field {
    std::string path;
    // Wider than int, as are the sums with 1LL below, so that one past a limit can't overflow.
    long long end;
};

// A path leaves out the "Value" step of wrapped members, because SetAt finds it. For example
// {"_heroData/_star", 8} means that 7 is the last sound star, and it is tried with -1, 8 and
// 2147483647. In the same way {"_currencyData/_currencyDict/#Coin", 24} renames the key Coin to
// "-1", "24" and "2147483647" and keeps its entry.
const std::vector<Field> kFields = {
    {"_linkedSocial", 5},
    {"_troopData/_troopListData/Footman/_cardNumer", kMostCount + 1LL},
    {"_troopData/_troopListData/Footman/_Level", kMostCount + 1LL},
    {"_troopData/_troopListData/Footman/_upgradeStar", kMostCount + 1LL},
    {"_troopData/_troopListData/Footman/_star", kMostCount + 1LL},
    {"_troopData/_troopListData/Footman/_amount", kMostCount + 1LL},
    {"_troopData/_troopListData/Footman/_instance", kMostCount + 1LL},
    {"_troopData/_troopListData/Footman/_instanceUpgradeProgress", kMostCount + 1LL},
    {"_troopData/_dragonListData/Common1_Cinderpup/_Level", kMostCount + 1LL},
    {"_troopData/_dragonListData/Common1_Cinderpup/_star", 6},
    {"_troopData/_dragonListData/Common1_Cinderpup/_cardNumer", kMostCount + 1LL},
    {"_troopData/_skillListData/FireBallTiny/_Level", kMostCount + 1LL},
    {"_troopData/_skillListData/FireBallTiny/_cardNumer", kMostCount + 1LL},
    {"_troopData/_heroItemListData/Rare_Shadow_Sword/_Level", kMostCount + 1LL},
    {"_troopData/_heroItemListData/Rare_Shadow_Sword/_star", kMostCount + 1LL},
    {"_troopData/_heroSlotData/0/_state", 4},
    {"_troopData/_heroSlotData/#0", 5},
    {"_troopData/_skillSlotData/0/_state", 4},
    {"_troopData/_skillSlotData/#0", 5},
    {"_troopData/_troopShare", kMostCount + 1LL},
    {"_currencyData/_currencyDict/#Coin", 24},
    {"_userAttributeLevel/_atk", kMostCount + 1LL},
    {"_userAttributeLevel/_hp", kMostCount + 1LL},
    {"_userAttributeLevel/_dragonAtk", kMostCount + 1LL},
    {"_summonData/_dataDict/Skill/_Level", 11},
    {"_summonData/_dataDict/Skill/_Progress", kMostCount + 1LL},
    {"_summonData/_dataDict/#Skill", 7},
    {"_rewardData/_totalDayClaimed", 100'001},
    {"_questData/CurrentSequentialQuest/QuestID", 100'001},
    {"_questData/CurrentSequentialQuest/QuestType", 100},
    {"_questData/CurrentSequentialQuest/Progress", kMostCount + 1LL},
    {"_questData/CurrentSequentialQuest/State", 4},
    {"_questData/DailyQuest/DayOfYear", 367},
    {"_questData/DailyQuest/point", kMostCount + 1LL},
    {"_questData/DailyQuest/Quest/0/QuestID", 100'001},
    {"_questData/DailyQuest/Quest/0/QuestType", 100},
    {"_questData/DailyQuest/Quest/0/Progress", kMostCount + 1LL},
    {"_questData/DailyQuest/Quest/0/State", 4},
    {"_questData/QuestDataProgress/Kill_Enemy", kMostCount + 1LL},
    {"_blessigData/DataDict/ATK_Boost/RemainSecond", kMostCount + 1LL},
    {"_blessigData/DataDict/ATK_Boost/ActivedTime", kMostCount + 1LL},
    {"_blessigData/DataDict/#ATK_Boost", 5},
    {"_heroData/_heroEquipmentSlotData/0/_state", 4},
    {"_heroData/_heroEquipmentSlotData/#0", 7},
    {"_heroData/_equipmentSetData/Shadow_Scout", 8},
    {"_heroData/_equipmentSetData/#Shadow_Scout", 19},
    {"_heroData/_level", 201},
    {"_heroData/_star", 8},
    {"_heroData/_currentExp", kMostCount + 1LL},
    {"_heroData/_potionPoint", kMostCount + 1LL},
    {"_heroData/_classSelected", 4},
    {"_heroData/_RoleData/0/_level", kMostCount + 1LL},
    {"_heroData/_RoleData/#0", 6},
    {"_GameSesion", kMostCount + 1LL},
    {"_leaderBoadDragonRaid", INT_MAX},
    {"_localDragonRaidRank", INT_MAX},
    {"_dragonAdsData/_numOfViewAds", kMostCount + 1LL},
    {"_dragonAdsData/_requireViewAds", kMostCount + 1LL},
    {"_noAds7Day_count", kMostCount + 1LL},
    {"_lastLoginDay", kMostCount + 1LL},
    {"X2SpeedTime", kMostCount + 1LL},
    {"_currentStage", kMostStages + 1LL},
    {"_heigestState", kMostStages + 1LL},
    {"_heigestGameMode/COIN_DUNGEON_MODE", kMostStages + 1LL},
};

/// The keys under which a save repeats a member, after the member itself.
const std::vector<std::pair<std::string, std::string>> kCopies = {
    {"_currentStage", "CurrentState"},
    {"_heigestState", "HeigestState"},
    {"_heigestGameMode", "HeigestGameMode"},
    {"_troopData/_skillSlotData", "_troopData/SkillSlotData"},
    {"_heroData/_heroEquipmentSlotData", "_heroData/AllEquipmentSlot"},
};

// One change to the save: a path as in Field, and the number to write or to use as the new key.
struct Case {
    std::string path;
    long long value;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Field& field : kFields) {
        // One below zero, one past the range, and the largest int.
        for (const long long value : {-1LL, field.end, static_cast<long long>(INT_MAX)}) {
            // Values above INT_MAX are left out, since a number too big for an int makes the load
            // throw instead of being repaired. Repeats are left out because GoogleTest needs
            // distinct test names and NameOf builds them from path and value: for
            // _localDragonRaidRank, whose end is INT_MAX, the second and third values are the
            // same, so two cases remain.
            if (value <= INT_MAX && std::ranges::none_of(cases, [&](const Case& known) {
                    return known.path == field.path && known.value == value;
                }))
                cases.push_back({field.path, value});
        }
    }
    return cases;
}

std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> keys;
    // The "<=" lets a last empty part count, so the result has at least one key and back() in
    // SetAt is valid. For "_heroData/_star", 15 characters long, the parts end at 9 and 15; start
    // then becomes 16 and the loop stops.
    for (std::size_t start = 0; start <= path.size();) {
        // find gives npos when no slash is left, and min turns that into the end of the path.
        const std::size_t end = std::min(path.find('/', start), path.size());
        keys.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

/// Sets the number at `path`, or renames the table key, in `document`. False when the document has no such place.
bool SetAt(Json& document, const std::string& path, long long value) {
    Json* node = &document;
    const std::vector<std::string> keys = Split(path);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // Steps through a wrapper on the way down, unless the wanted key sits beside "Value"
        // itself.
        if (node->is_object() && node->contains("Value") && !node->contains(keys[i]))
            node = &(*node)["Value"];
        // In a list the path part is a position, as the 0 in "DailyQuest/Quest/0/QuestID".
        if (node->is_array())
            node = &node->at(std::stoul(keys[i]));
        else if (node->contains(keys[i]))
            node = &(*node)[keys[i]];
        else
            return false;
    }
    const std::string& last = keys.back();
    if (last.starts_with('#')) {
        const std::string key = last.substr(1);
        if (!node->contains(key))
            return false;
        // A JSON key can't be changed in place, so the table is rebuilt entry by entry, which also
        // keeps the renamed entry at its old position.
        Json renamed = Json::object();
        for (auto& [name, entry] : node->items())
            renamed[name == key ? std::to_string(value) : name] = entry;
        *node = std::move(renamed);
        return true;
    }
    if (!node->contains(last))
        return false;
    // Writes inside the wrapper when there is one, so that its "HasValue" stays as it was; a plain
    // number is overwritten directly.
    Json& target = (*node)[last];
    (target.is_object() && target.contains("Value") ? target["Value"] : target) = value;
    return true;
}

// Changes the given save before turning it into text, so the caller should pass one it doesn't
// need afterwards.
std::string Mutated(MasterData& save, const Case& change) {
    // The middle save, with a boost and a daily quest, so that those records are there to be changed.
    save._blessigData.GetData(BlessingType::ATK_Boost).RemainSecond.Set(60);
    save._questData.DailyQuest.Quest.push_back(std::make_shared<QuestProgress>());
    save._questData.DailyQuest.Quest.back()->QuestID.Set(0);
    Json document = Json::parse(ToJson(save));
    // A path that leads nowhere is reported here; otherwise the test would pass on an unchanged
    // save.
    EXPECT_TRUE(SetAt(document, change.path, change.value)) << change.path;
    // The same number goes into the repeated member, so that the document doesn't contradict
    // itself: "_troopData/_skillSlotData/0/_state" is also set at
    // "_troopData/SkillSlotData/0/_state". The result isn't checked, as the copy need not have
    // that place.
    for (const auto& [member, copy] : kCopies) {
        if (change.path.starts_with(member))
            SetAt(document, copy + change.path.substr(member.size()), change.value);
    }
    return document.dump();
}

// GoogleTest takes just letters, digits and underscores in a name, so other characters become "_"
// and the minus sign is spelled out: "_heroData/_star" with -1 gives "_heroData__star_minus1".
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char letter : info.param.path)
        name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
    return fmt::format("{}_{}", name, info.param.value < 0 ? "minus1" : std::to_string(info.param.value));
}

class SaveRangeTest : public BattleTest, public testing::WithParamInterface<Case> {};

TEST_P(SaveRangeTest, ABattleRunsAndTheNextSaveIsSound) {
    BootIntoBattle(Mutated(*LoadSave("middle"), GetParam()));
    // A save that reads as a first launch waits for its first lesson, which a player would follow.
    Broker::Publish(TutorialChanged{false});
    int kills = 0;
    Broker::Subscribe<EnemyDieEvent>(&Session(), [&](const EnemyDieEvent&) { ++kills; });
    // Long enough for at least one kill, which shows that the battle moves on and hasn't merely
    // started.
    Pass(40);
    EXPECT_GT(kills, 0);
    // Fails just when both sides are empty, so either side may be wiped out at the moment of the
    // check.
    EXPECT_FALSE(Living(GlobalConfig::PLAYER_TAG).empty() && Living(GlobalConfig::ENEMY_TAG).empty());

    // An assertion that ends the test, because the file read next would not be the save of this
    // session.
    ASSERT_TRUE(The<PlayerProfile>()->SaveData());
    const std::string next = Platform::Get<Files>().Read(PlayerProfile::DATA_PATH).value();
    const std::shared_ptr<MasterData> reread = MasterData::FromDocument(next);
    // Counts may have grown in play past what a load lets in; everything else is within its range.
    const SaveRepair playedOn(SaveRepair::OfTheGame().Ranges(), {"", 0, INT_MAX});
    EXPECT_EQ(playedOn.Repair(*reread), 0);
}

INSTANTIATE_TEST_SUITE_P(EachNumber, SaveRangeTest, testing::ValuesIn(Cases()), NameOf);

} // namespace
} // namespace fh

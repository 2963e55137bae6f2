/*
 * Pins down how a save becomes JSON text and comes back, and how the records inside it behave.
 * ToJson writes a MasterData; MasterData::FromDocument reads one by laying the document over the
 * defaults, putting numbers outside their range right, and throwing DataError for a document it
 * can't take. Several tests chain the two, since a loaded save that is written and loaded again
 * must give the same text. Repairs are also watched through the log with Logged. The later tests
 * leave JSON aside and call RewardData, TroopData and PlayerQuestData directly.
 */
#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "game/persistence/MasterData.h"
#include "game/persistence/SaveRepair.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace fh {
namespace {

using SaveModelTest = EngineTest;

// Joins the keys with single spaces in the order of iteration, so one string comparison checks
// names, order and absence of extra keys together. An empty object gives an empty string.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& item : object.items())
        keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

TEST_F(SaveModelTest, NewSaveHasTheDocumentsKeysInOrder) {
    const std::string text = ToJson(MasterData());
    const Json save = Json::parse(text);
    // Compared letter for letter: a key that is renamed, moved, added or dropped in the writer
    // fails here, and documents already written would no longer match it.
    EXPECT_EQ(
        KeysOf(save),
        "_playerName _linkedSocial _currencyData _troopData _userAttributeLevel _summonData _rewardData _questData "
        "_blessigData _tutData _setting _heroData _GameSesion _leaderBoadDragonRaid _localDragonRaidRank "
        "_dragonAdsData _noAds7Day_count PurchaseData _lastLoginDay Isx2Speed X2SpeedTime IsAutoSkill _currentStage "
        "_heigestState _heigestGameMode _battlePassData _normalPassData CurrentState HeigestState HeigestGameMode");
    EXPECT_EQ(KeysOf(save["_troopData"]),
              "_troopListData _heroListData _dragonListData _skillListData _heroItemListData _heroRuneItemData "
              "_heroSlotData _skillSlotData _runeSlotData _troopShare SkillSlotData RuneSlots");
    EXPECT_EQ(KeysOf(save["_heroData"]),
              "_heroEquipmentSlotData _runeEquipmentSlotData _equipmentSetData _mainCharID _level _star _currentExp "
              "_potionPoint _RoleData _potionPowerData _classSelected AllEquipmentSlot AllRuneSlot");
    EXPECT_EQ(KeysOf(save["_heroData"]["_RoleData"]), "0 1 2 3 4");
    EXPECT_EQ(KeysOf(save["_summonData"]["_dataDict"]), "Hero Skill HeroItem Dragon Rune");
    // Comparing the dumped text also fixes the inner shape: a wrapped value is an object with
    // "Value" and "HasValue", and a missing table is written as null instead of being left out.
    EXPECT_EQ(
        save["PurchaseData"].dump(),
        R"({"IapTransactionHistory":{},"WatchAdsNumberByLocation":null,"IsPAU":{"Value":false,"HasValue":true}})");
    // The starting Coin amount is 1.0 x 10^3, or 1000. Mantissa and exponent are each written
    // twice, in lower case and capitalised.
    EXPECT_EQ(save["_currencyData"]["_currencyDict"]["Coin"],
              Json::parse(R"({"Value":{"mantissa":1.0,"exponent":3,"Mantissa":1.0,"Exponent":3},"HasValue":true})"));
    EXPECT_TRUE(save["_battlePassData"].is_null());
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(SaveModelTest, OlderDocumentIsLaidOverTheDefaultsAndRepaired) {
    // Mixes what an older document may hold: nulls for members that have defaults, a key the save
    // doesn't know ("retired"), and tables with just some of their entries.
    const auto data = MasterData::FromDocument(R"({"_playerName":null, "retired":[1],
        "_currencyData":{"_currencyDict":{"Coin":{"Value":{"mantissa":12.5,"exponent":2}}}},
        "_heigestGameMode":{"COIN_DUNGEON_MODE":{"Value":7}}, "_currentStage":null,
        "_troopData":{"_heroRuneItemData":null}, "_heroData":{"_potionPoint":null},
        "_userAttributeLevel":{"_dragonAtk":null}})");
    EXPECT_TRUE(data->_playerName.starts_with("Guest_"));
    EXPECT_EQ(data->_currencyData.GetCurrencyByType(CurrencyType::Coin).Value().mantissa, 12.5);
    // The document's currency table names Coin alone, so this 500 comes from the defaults: tables
    // are merged entry by entry, not replaced.
    EXPECT_EQ(data->_currencyData.GetCurrencyByType(CurrencyType::Rune_Summon_Stone).Value(), 500);
    // One mode is given and four are present, for the same reason.
    EXPECT_EQ(data->HeigestGameMode().Count(), 4);
    EXPECT_EQ(data->HeigestGameMode().At(GameMode::COIN_DUNGEON_MODE).Value(), 7);
    EXPECT_EQ(data->_heroData._potionPoint.Value(), 0);
    EXPECT_EQ(data->_userAttributeLevel._dragonAtk.Value(), 1);
    EXPECT_EQ(data->_userAttributeLevel._atk.Value(), 1);
}

TEST_F(SaveModelTest, DocumentsTheGameCouldNotPlayOnAreRefused) {
    // Grouped by cause: text that is empty or not an object, a record that is null or of another
    // type, a number that is text, too big for an int or not whole, a null entry in a table or
    // list, and a slot key that isn't a number. Null isn't refused everywhere:
    // "_currentStage":null loads in the test above, while "_heigestState":null is refused here.
    for (const char* document :
         {"", "null", "[]", "7", R"({"_heroData":null})", R"({"_troopData":7})", R"({"_GameSesion":"3"})",
          R"({"_GameSesion":99999999999})", R"({"_heigestState":null})", R"({"_heigestState":{"Value":1.5}})",
          R"({"_currencyData":{"_currencyDict":{"Coin":null}}})", R"({"_normalPassData":[null]})",
          R"({"_questData":{"DailyQuest":{"Quest":[null]}}})", R"({"_troopData":{"_skillSlotData":{"first":{}}}})",
          R"({"_troopData":{"_dragonListData":{"a":{"_Level":null}}}})"})
        EXPECT_THROW(MasterData::FromDocument(document), DataError) << document;
}

TEST_F(SaveModelTest, NumbersOutOfTheirRangeAreRepairedOnceAndLoggedWithTheirKeys) {
    struct Case {
        const char* document;
        // Part of the expected log line, made of the path and the bad value. It differs for each
        // case, so that a line logged for an earlier case isn't counted for a later one.
        const char* key;
        std::function<bool(const MasterData&)> repaired;
    };
    // A plain number moves to the nearest end of its range: a _heigestState of -5 becomes 0 and
    // 2147483647 becomes 10'000'000. An enum has no nearest value, so a _classSelected of 99 and
    // one of -1 both become Class_Sword. A table key that stands for no place is dropped with its
    // entry, which is why the tables are checked by their Count.
    const std::vector<Case> cases = {
        {R"({"_heigestState":{"Value":-5}})", "_heigestState is -5",
         [](const MasterData& data) { return data.HeigestState().Value() == 0; }},
        {R"({"_heigestState":{"Value":2147483647}})", "_heigestState is 2147483647",
         [](const MasterData& data) { return data.HeigestState().Value() == 10'000'000; }},
        {R"({"_heroData":{"_classSelected":{"Value":99}}})", "_heroData/_classSelected is 99",
         [](const MasterData& data) { return data._heroData._classSelected.Value() == HeroClassType::Class_Sword; }},
        {R"({"_heroData":{"_classSelected":{"Value":-1}}})", "_heroData/_classSelected is -1",
         [](const MasterData& data) { return data._heroData._classSelected.Value() == HeroClassType::Class_Sword; }},
        {R"({"_heroData":{"_level":{"Value":-4}}})", "_heroData/_level is -4",
         [](const MasterData& data) { return data._heroData._level.Value() == 1; }},
        {R"({"_heroData":{"_star":{"Value":1000}}})", "_heroData/_star is 1000",
         [](const MasterData& data) { return data._heroData._star.Value() == 7; }},
        {R"({"_linkedSocial":{"Value":7}})", "_linkedSocial is 7",
         [](const MasterData& data) { return data._linkedSocial.Value() == eSocialLinkData::None; }},
        {R"({"_troopData":{"_skillSlotData":{"1":{"_state":{"Value":3}},"99":{"_state":{"Value":3}}}}})",
         "_troopData/_skillSlotData/99 is no place",
         [](const MasterData& data) { return data._troopData.SkillSlotData().Count() == 1; }},
        {R"({"_currencyData":{"_currencyDict":{"77":{"Value":{"mantissa":1,"exponent":9}}}}})",
         "_currencyData/_currencyDict/77 is no place",
         [](const MasterData& data) { return data._currencyData._currencyDict.Count() == 24; }},
        {R"({"_questData":{"CurrentSequentialQuest":{"QuestType":-3,"QuestID":{"Value":-9}}}})",
         "_questData/CurrentSequentialQuest/QuestID is -9",
         [](const MasterData& data) { return data._questData.CurrentSequentialQuest.QuestID.Value() == -1; }},
        {R"({"_troopData":{"_dragonListData":{"a":{"_cardNumer":{"Value":2147483647}}}}})",
         "_troopData/_dragonListData/a/_cardNumer is 2147483647",
         [](const MasterData& data) { return data._troopData._dragonListData.At("a")._cardNumer.Value() < 2e9; }},
    };
    for (const Case& test : cases) {
        const auto data = MasterData::FromDocument(test.document);
        EXPECT_TRUE(test.repaired(*data)) << test.document;
        // Read before the save is loaded a second time below, so it covers the first load of this
        // document.
        EXPECT_EQ(Logged(test.key), 1) << test.document;
        const std::string saved = ToJson(*data);
        // A repaired save must be stable: loading what was written and writing it again may not
        // change a character.
        EXPECT_EQ(ToJson(*MasterData::FromDocument(saved)), saved) << test.document;
    }
}

TEST_F(SaveModelTest, SoundSavesNeedNoRepair) {
    for (const char* name : {"middle", "late"}) {
        const Files saves(Content::SharedFolder() / "fixtures" / "saves");
        // One load and one write bring the fixture into the form ToJson gives, so the comparison
        // below doesn't depend on how the fixture file is laid out or which defaults it lacks.
        const std::string text = ToJson(*MasterData::FromDocument(saves.Read(fmt::format("{}.json", name)).value()));
        EXPECT_EQ(SaveRepair::OfTheGame().Repair(*MasterData::FromDocument(text)), 0) << name;
        EXPECT_EQ(ToJson(*MasterData::FromDocument(text)), text) << name;
    }
    // Also covers the load of the fixtures themselves, which a check of the rewritten text alone
    // would miss.
    EXPECT_EQ(Logged("The save's"), 0);
}

TEST_F(SaveModelTest, LoginTrackOpensADayAfterTheLastClaim) {
    using enum RewardState;
    // 20:00, so that 23.9 hours later is already the next calendar date. The track is thus shown
    // to go by 24 elapsed hours and not by midnight.
    const DateTime claimed(2027, 1, 4, 20);
    RewardData rewards;
    const auto track = [&](double hoursLater) {
        std::vector<RewardState> states;
        for (int day = 1; day <= 5; ++day)
            states.push_back(rewards.GetDayRewardStatus(day, claimed + TimeSpan::FromHours(hoursLater)));
        return states;
    };
    // With nothing claimed yet the first day is open at once.
    EXPECT_EQ(track(0), (std::vector{Claimable, NextDay, Lock, Lock, Lock}));
    rewards.ClaimDayReward(claimed);
    // Claiming itself doesn't look at the time: two claims at the same moment take days 1 and 2.
    rewards.ClaimDayReward(claimed);
    EXPECT_EQ(rewards._lastClaim7Day.Value(), "2027-01-04T20:00:00");
    EXPECT_EQ(track(23.9), (std::vector{Claimed, Claimed, NextDay, Lock, Lock}));
    // A clock set back two days neither opens a day nor takes back a claim.
    EXPECT_EQ(track(-48), track(23.9));
    EXPECT_EQ(track(24), (std::vector{Claimed, Claimed, Claimable, NextDay, Lock}));
    // Text that isn't a date locks the whole track, even the days already claimed.
    rewards._lastClaim7Day.Set("yesterday");
    EXPECT_EQ(track(24), std::vector(5, Lock));
}

TEST_F(SaveModelTest, UnknownLastPlayTimeGivesNoOfflineHours) {
    RewardData rewards;
    // From 09:00 to 10:30 is 1.5 hours. Empty or unreadable text counts as no time away instead of
    // failing.
    for (const auto& [text, hours] : {std::pair{"", 0.f}, {"at tea time", 0.f}, {"2027-01-04T09:00:00", 1.5f}}) {
        rewards._lastPlayTime = text;
        EXPECT_EQ(rewards.GetOfflineHour(DateTime(2027, 1, 4, 10, 30)), hours) << text;
    }
}

TEST_F(SaveModelTest, FirstCardUnlocksAnItem) {
    TroopData items;
    items.AddHeroCard("knight", 3);
    // Held as a reference across the second AddHeroCard, so the checks below also need that call
    // to update the entry in place.
    UserTroop& knight = *items.GetUserTroop("knight", GameItemType::Hero);
    EXPECT_EQ(knight._instance.Value(), 1);
    // Raised by hand to show that further cards add to the count (3 + 2 = 5) without resetting the
    // level.
    knight._Level.Set(4);
    items.AddHeroCard("knight", 2);
    EXPECT_EQ(knight._Level.Value(), 4);
    EXPECT_EQ(knight._cardNumer.Value(), 5);

    // Adding zero cards differs by kind: the skill stays locked, while the dragon below is
    // unlocked with one star.
    items.AddSkillCard("spark", 0);
    EXPECT_FALSE(items.IsUnlocked("spark", GameItemType::Skill));
    items.AddDragonCard("pup", 0);
    EXPECT_TRUE(items.IsUnlocked("pup", GameItemType::Dragon));
    EXPECT_EQ(items.GetItemData("pup", GameItemType::Dragon)->Star().Value(), 1);
    EXPECT_EQ(items.GetItemData("any", GameItemType::Form), nullptr);
}

TEST_F(SaveModelTest, SlotsAreSearchedInTheOrderTheyWereAdded) {
    TroopData items;
    // Asking for a slot creates it when it is missing, so this loop sets the order 2, 0, 1.
    for (const int slot : {2, 0, 1})
        items.GetHeroSlotData(slot)._state.Set(SlotState::AVAILABLE);
    // Asked for as Dragon though the slots were made as hero slots: both kinds share one table.
    // The first one added is slot 2, not the lowest number.
    SlotData& first = *items.GetAvailableHeroSlot(GameItemType::Dragon);
    first._equipID.Set("pup");
    first._state.Set(SlotState::EQUIPED);

    int slot = 0;
    EXPECT_TRUE(items.IsItemEqiped("pup", slot, GameItemType::Dragon));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(items.GetTotoalAvailableSlot(GameItemType::Hero), 2);
    items.RemoveEquipedItem(2, GameItemType::Dragon);
    // No skill slot 7 exists. Removing from it must not create one, which the last check of this
    // test confirms.
    items.RemoveEquipedItem(7, GameItemType::Skill);
    EXPECT_FALSE(items.IsItemEqiped("pup", slot, GameItemType::Dragon));
    // A search that finds nothing writes -1 into the slot it was given, so the earlier 2 doesn't
    // linger.
    EXPECT_EQ(slot, -1);
    EXPECT_TRUE(items.SkillSlotData().IsEmpty());
}

TEST_F(SaveModelTest, DailyQuestCompletesOnceButTheSequentialOneOnlyCounts) {
    PlayerQuestData quests;
    const auto daily = quests.DailyQuest.Quest.emplace_back(std::make_shared<QuestProgress>());
    daily->QuestType = QuestTriggerType::Kill_Enemy;
    daily->ValueCondition = 5;
    daily->State.Set(QuestState::Open);
    quests.ActiveCurrentSequentialQuest(3, QuestTriggerType::Kill_Enemy);

    // Another trigger, with a count that would complete the daily quest if triggers were mixed up.
    quests.UpdateQuestProgess(QuestTriggerType::Win_Stage, 9);
    // The daily quest goes 3, 5 and is then complete, so the last 4 leave it at 5 and its point is
    // given once. The sequential quest goes 3, 5, 9 and stays Open, and so does the running total
    // per trigger reach 9.
    for (const int kills : {3, 2, 4})
        quests.UpdateQuestProgess(QuestTriggerType::Kill_Enemy, kills);
    EXPECT_EQ(daily->State.Value(), QuestState::Claimable);
    EXPECT_EQ(daily->Progress.Value(), 5);
    EXPECT_EQ(quests.DailyQuest.point.Value(), 1);
    EXPECT_EQ(quests.CurrentSequentialQuest.Progress.Value(), 9);
    EXPECT_EQ(quests.CurrentSequentialQuest.State.Value(), QuestState::Open);
    EXPECT_EQ(quests.QuestDataProgress.At(QuestTriggerType::Kill_Enemy), 9);
}

} // namespace
} // namespace fh

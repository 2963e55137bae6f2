/*
 * Turns a save document into the player's data and back, and fills the gaps that older saves
 * leave. `FromDocument` is the way in: it rejects text that is no save, reads the rest over a
 * default object, restores missing values, insists that nothing needed is null, and repairs last.
 * The field table drives the reading, the null check and the test for a save alike.
 */
#include "game/persistence/MasterData.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "game/persistence/NullCheck.h"
#include "game/persistence/SaveRepair.h"

#include <nlohmann/json.hpp>

namespace fh {
namespace {

constexpr int kGuestNumbers = 999999;

/// Lets a member keep its default where an older save holds null for it.
void DropNull(Json& record, const char* key) {
    // `contains` comes first because indexing a missing key would insert a null. It is also false
    // for anything but an object, so a malformed record passes through untouched.
    if (record.contains(key) && record[key].is_null())
        record.erase(key);
}

/// Holds at least one of a save's keys. Every save the game ever wrote holds them all.
bool HoldsASave(const Json& document) {
    // Built once from a default object, whose keys come from the field table. One matching key is
    // enough, so a save from before some fields existed still counts, while an empty object does
    // not.
    static const Json kNewSave = Json::parse(ToJson(MasterData()));
    return std::ranges::any_of(document.items(), [](const auto& entry) { return kNewSave.contains(entry.key()); });
}

// Only a cell without a value is replaced; a stored 0 stays 0.
void Restore(Cell<int>& cell, int value) {
    if (cell.IsNone())
        cell = Cell<int>(value);
}

} // namespace

// The names are the save's keys. The stage, highest stage and dungeon levels are each listed
// twice, with and without the underscore, and both entries lead to the same member. `MayBeNull`
// has to stand on both entries for the stage, since the null check visits each one.
void MasterData::Describe(Type<MasterData>& type) {
    type.Field("_playerName", &MasterData::_playerName);
    type.Field("_linkedSocial", &MasterData::_linkedSocial);
    type.Field("_currencyData", &MasterData::_currencyData);
    type.Field("_troopData", &MasterData::_troopData);
    type.Field("_userAttributeLevel", &MasterData::_userAttributeLevel);
    type.Field("_summonData", &MasterData::_summonData);
    type.Field("_rewardData", &MasterData::_rewardData);
    type.Field("_questData", &MasterData::_questData);
    type.Field("_blessigData", &MasterData::_blessigData);
    type.Field("_tutData", &MasterData::_tutData);
    type.Field("_setting", &MasterData::_setting);
    type.Field("_heroData", &MasterData::_heroData);
    type.Field("_GameSesion", &MasterData::_GameSesion);
    type.Field("_leaderBoadDragonRaid", &MasterData::_leaderBoadDragonRaid);
    type.Field("_localDragonRaidRank", &MasterData::_localDragonRaidRank);
    type.Field("_dragonAdsData", &MasterData::_dragonAdsData);
    type.Field("_noAds7Day_count", &MasterData::_noAds7Day_count);
    type.Field("PurchaseData", &MasterData::PurchaseData);
    type.Field("_lastLoginDay", &MasterData::_lastLoginDay);
    type.Field("Isx2Speed", &MasterData::Isx2Speed);
    type.Field("X2SpeedTime", &MasterData::X2SpeedTime);
    type.Field("IsAutoSkill", &MasterData::IsAutoSkill);
    type.Field("_currentStage", &MasterData::_currentStage).With(MayBeNull{});
    type.Field("_heigestState", &MasterData::_heigestState);
    type.Field("_heigestGameMode", &MasterData::_heigestGameMode);
    type.Field("_battlePassData", &MasterData::_battlePassData);
    type.Field("_normalPassData", &MasterData::_normalPassData);
    type.Field("CurrentState", &MasterData::_currentStage).With(MayBeNull{});
    type.Field("HeigestState", &MasterData::_heigestState);
    type.Field("HeigestGameMode", &MasterData::_heigestGameMode);
}

MasterData::MasterData() {
    using enum GameMode;
    for (const GameMode mode : {COIN_DUNGEON_MODE, CASH_DUNGEON_MODE, HERO_SHARE_DUNGEON_MODE, MAGE_RUNE_MODE})
        _heigestGameMode[mode].Set(0);
}

// The order matters. Nulls are dropped before reading so that defaults survive, and
// `InitNewDataForExistUser` runs before `RequireNoNulls`, which would otherwise throw for the very
// cells it restores.
std::shared_ptr<MasterData> MasterData::FromDocument(std::string_view document) {
    Json json = Serializer::Parse(document);
    if (!json.is_object() || !HoldsASave(json))
        throw DataError("the text holds no save");
    DropNull(json, "_playerName");
    if (json.contains("_troopData"))
        DropNull(json["_troopData"], "_heroRuneItemData");

    auto data = std::make_shared<MasterData>();
    Serializer::ReadStored(json, CodecOf<MasterData>(), data.get());
    data->InitNewDataForExistUser();
    RequireNoNulls(CodecOf<MasterData>(), data.get());
    SaveRepair::OfTheGame().Repair(*data);
    return data;
}

// Lists only grow, so claimed flags are kept: with `totalReward` 5, a list of 3 gains two false
// entries and a list of 8 stays as it is.
void MasterData::IniBattlePassData(int totalReward) {
    for (auto* flags : {&_battlePassData, &_normalPassData}) {
        if (!*flags)
            flags->emplace();
        while (std::ssize(**flags) < totalReward)
            (*flags)->emplace_back(false);
    }
}

// `Find` adds nothing, so a mode without an entry is ignored. The constructor gives the four
// dungeon modes theirs.
void MasterData::UpdateGameModeStage(GameMode mode) {
    if (const Cell<int>* stage = _heigestGameMode.Find(mode))
        stage->Add(1);
}

void MasterData::InitNewDataForExistUser() {
    Restore(_heroData._potionPoint, 0);
    Restore(_userAttributeLevel._dragonAtk, 1);
    Restore(_userAttributeLevel._dragonHp, 1);
    Restore(_userAttributeLevel._dragonHpRegen, 1);
    if (_playerName.empty())
        _playerName = "Guest_" + std::to_string(Random::Shared().Range(0, kGuestNumbers));
}

} // namespace fh

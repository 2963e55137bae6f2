/*
 * Builds, loads and saves the older player model. LoadData looks for the three newer encrypted
 * files first, turns to the oldest format when none of them exists, and falls back on
 * BuildDefaultProfile when reading yields no model. Both parsed and default models pass through
 * CheckNullProperty, so later code can count on the records it fills. SaveData guards WriteFiles
 * with a flag, and WriteFiles encrypts the whole model before it moves or writes a file.
 */
#include "game/persistence/legacy/MasterPlayerDataRuntime.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/core/utilities/FileEncrypted.h"
#include "game/persistence/legacy/PredefinedIds.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace fh::legacy {
namespace {

using Model = std::shared_ptr<IPlayerDataRuntime>;
using Runtime = MasterPlayerDataRuntime;

constexpr std::string_view kMigratedKey = "OldSaveDataGame";

// Fills the empty optionals and leaves the others alone, so it can run again on the same model.
// Both branches are void because the two sides of ?: need a common type.
template <class... Records>
void CreateMissing(std::optional<Records>&... records) {
    ((records ? void() : void(records.emplace())), ...);
}

// The old saves are read by free helpers and a plain object, which the dependency context does not fill.
std::string ContentOf(std::string_view file) {
    const std::optional<std::string> content = Platform::Get<Files>().Read(file);
    if (!content)
        throw FileError(fmt::format("{} does not exist", file));
    return *content;
}

// The null check follows the parsing, so a document without general or tutorial data ends in
// DataError and its partly filled model is never returned.
Model FromDocument(std::string_view document) {
    const auto model = std::make_shared<Runtime>();
    FromJson(document, *model);
    Runtime::CheckNullProperty(*model);
    return model;
}

Model Read(std::string_view file) {
    const std::string content = ContentOf(file);
    const FileEncrypted::Bytes plain = FileEncrypted::DecryptData(FileEncrypted::Bytes(content.begin(), content.end()));
    return FromDocument(std::string(plain.begin(), plain.end()));
}

/// The oldest format is read for as long as nothing has been saved in the newer one.
Model ReadOldFormat() {
    // Set before the try block, so the mark is stored whether or not the read succeeds.
    Platform::Get<Preferences>().SetInt(kMigratedKey, 1);
    try {
        // The view points into the temporary string from ContentOf, which lives until the end of
        // this whole expression.
        return FromDocument(FileEncrypted::DecryptData(std::string_view(ContentOf(Runtime::OldIdleSaveFile))));
    } catch (const std::runtime_error& failure) {
        Log::Error("Failed to deserialize Default Data. Reason: {}", failure.what());
        return nullptr;
    }
}

// Returns the first file that can be read: the save, then its copy, then the save before it. A
// null result makes LoadData use the default profile; the oldest format is not tried after this.
Model ReadNewest() {
    std::vector<std::string> failures;
    for (const std::string_view file :
         {Runtime::IdleSaveFile, Runtime::IdleSaveFileBackup, Runtime::IdleSaveFileBackupOld}) {
        try {
            // Only the last file is checked for existence, so its absence adds no failure. An
            // absent earlier one makes ContentOf throw.
            if (file != Runtime::IdleSaveFileBackupOld || Platform::Get<Files>().Exists(file))
                return Read(file);
        } catch (const std::runtime_error& failure) {
            // Inserting at the front makes the log run from the last file tried to the first, and
            // leaves the failure of IdleSaveFile at failures.back(). The list is not empty after
            // the loop, since each of the first two files either leaves the function or adds an
            // entry.
            failures.emplace(failures.begin(), failure.what());
        }
    }
    for (const std::string& failure : failures)
        Log::Error("Failed to deserialize. Reason: {}", failure);
    Log::Error("Unable to Load Data :: Return default data {}", failures.back());
    return nullptr;
}

} // namespace

void MasterPlayerDataRuntime::Describe(Type<MasterPlayerDataRuntime>& type) {
    type.Extends<IPlayerDataRuntime>();
    type.Field("UserCurrencies", &Runtime::UserCurrencies);
    type.Field("TimebaseCurrencies", &Runtime::TimebaseCurrencies);
    type.Field("UserCurrencyLastTimeUsed", &Runtime::UserCurrencyLastTimeUsed);
}

std::shared_ptr<MasterPlayerDataRuntime> MasterPlayerDataRuntime::BuildDefaultProfile() {
    const auto model = std::make_shared<Runtime>();
    CreateMissing(model->InventoryData, model->TransactionHistoryData, model->TimeResourceData, model->QuestData,
                  model->BattlePassData);
    // Data has no value by default, unlike TutorComplete, so the inner map is created as well.
    model->PlayerTutorialData.emplace().Data.emplace();
    model->BlessingBoostData.emplace().BuildDefaultBoost();

    auto& general = model->PlayerGeneralData.emplace();
    general.CurrentBattle = {};
    general.UserHighestState = {};
    general.BattleSpeedX2Time = {};
    // These cells start as None; a new profile needs real ones, all switched on.
    for (Cell<bool>* setting : {&general.soundState, &general.musicState, &general.vibrateState,
                                &general.notificationState, &general.sleepModeState})
        *setting = Cell(true);

    // GameModeData has to exist before the loop below, because GetMaxGameModeOfStage calls value()
    // on it. The loop ignores the returned cells and wants only the side effect: an entry at stage
    // 1 for each of the three modes.
    model->GameModeData.emplace().isSweepable = {};
    for (const char* mode :
         {GameModePreDefinedId::GoblinKing, GameModePreDefinedId::CampAttack, GameModePreDefinedId::BoshRush})
        model->GetMaxGameModeOfStage(mode);
    CheckNullProperty(*model);
    return model;
}

void MasterPlayerDataRuntime::CheckNullProperty(IPlayerDataRuntime& model) {
    CreateMissing(model.PlayerEventData, model.AcademyData, model.DungeonData, model.ArtifactUserDta,
                  model.LocalNotificationData, model.MembershipData, model.PlayerMergeData, model.FortuneWheelData,
                  model.CollectionData, model.RandomRewardData);
    // These two are demanded, not created, so a document without them is refused. The check also
    // covers the dereferences further down; PlayerEventData was filled just above.
    if (!model.PlayerGeneralData || !model.PlayerTutorialData)
        throw DataError("the document lacks the player's general or tutorial data");
    CreateMissing(model.PlayerEventData->EventProgression, model.PlayerTutorialData->TutorComplete);
    if (model.PlayerGeneralData->HighestBattleStage.IsNone())
        model.PlayerGeneralData->HighestBattleStage = {};
}

// An existing balance is kept and only an error is logged. To overwrite one, use
// ReplaceCurrencyValue.
void MasterPlayerDataRuntime::AddCurrency(const std::string& id, BigDouble initialValue) {
    if (UserCurrencies.Contains(id))
        Log::Error("Currency is already existed");
    else
        UserCurrencies[id].Set(initialValue);
}

std::int64_t MasterPlayerDataRuntime::GetCurrencyLastUpdatedTime(const std::string& id) const {
    const std::int64_t* time = TimebaseCurrencies.Find(id);
    return time ? *time : -1;
}

Cell<int> MasterPlayerDataRuntime::GetMaxGameModeOfStage(const std::string& id) {
    // Throws std::bad_optional_access when the model has no GameModeData, which CheckNullProperty
    // does not create.
    auto& stages = GameModeData.value().maxUnlockedStage;
    if (!stages.Contains(id))
        stages[id].Set(1);
    return stages.At(id);
}

std::int64_t MasterPlayerDataRuntime::GetFirstServerLoginTime() {
    if (FirstLoginServerTime.IsNone())
        FirstLoginServerTime = serverTime;
    return FirstLoginServerTime.Value();
}

void MasterPlayerDataRuntime::UpdateQuestProgress(QuestTriggerType type, int value) {
    // Relies on CheckNullProperty having created PlayerEventData; value() throws without it.
    PlayerEventData.value().UpdateQuestProgress(type, value);
}

void MasterPlayerDataRuntime::UpdateCurrencyValue(const std::string&, BigDouble) {
    throw NotImplemented("UpdateCurrencyValue");
}

std::int64_t MasterPlayerDataRuntime::GetTimeUntilAvailableToUse(const std::string&) const {
    throw NotImplemented("GetTimeUntilAvailableToUse");
}

std::int64_t MasterPlayerDataRuntime::GetRemainingGeneratedTime(const std::string&) const {
    throw NotImplemented("GetRemainingGeneratedTime");
}

void MasterPlayerDataRuntime::SaveData() {
    // A call that arrives while a save is running is dropped, not queued. Both ways out of the
    // work below must clear the flag, or every later save would be refused.
    if (std::exchange(isProgressingSave, true))
        return Log::Debug("[Save Data is conflicting]");
    // Assigned before WriteFiles, which turns the model into JSON.
    LastSavedServerTime = serverTime;
    try {
        WriteFiles();
    } catch (const std::exception& failure) {
        isProgressingSave = false;
        Log::Error("Failed to serialize. Reason: {}", failure.what());
        // File errors reach the caller; other standard exceptions, such as one from the
        // encryption, end at the log.
        if (dynamic_cast<const FileError*>(&failure))
            throw;
        return;
    }
    Log::Debug("[Save Data is good]");
    isProgressingSave = false;
}

void MasterPlayerDataRuntime::WriteFiles() const {
    // Encrypted before any file is touched, so that a failure here leaves all three as they were.
    const FileEncrypted::Bytes cipher = FileEncrypted::EncryptDataBytes(ToJson(*this));
    const std::string content(cipher.begin(), cipher.end());

    Files& files = Platform::Get<Files>();
    // The copy stands in when the main save is missing. On a first save neither exists and nothing
    // is moved.
    const std::string_view previous = files.Exists(IdleSaveFile) ? IdleSaveFile : IdleSaveFileBackup;
    if (files.Exists(previous))
        files.Rename(previous, IdleSaveFileBackupOld);
    // When the main save was the one moved, the copy still holds its earlier content until the
    // second write.
    files.Write(IdleSaveFile, content);
    files.Write(IdleSaveFileBackup, content);
}

// Leaves this object unchanged and returns another model in a task that is already completed.
Task<std::shared_ptr<IPlayerDataRuntime>> MasterPlayerDataRuntime::LoadData() const {
    const Files& files = Platform::Get<Files>();
    Model model;
    if (files.Exists(IdleSaveFile) || files.Exists(IdleSaveFileBackup) || files.Exists(IdleSaveFileBackupOld))
        model = ReadNewest();
    else if (files.Exists(OldIdleSaveFile))
        model = ReadOldFormat();
    return Completed<Model>(model ? model : BuildDefaultProfile());
}

Task<std::string> MasterPlayerDataRuntime::GetData() const {
    // The same JSON that WriteFiles encrypts, here as plain text.
    return Completed(ToJson(*this));
}

} // namespace fh::legacy

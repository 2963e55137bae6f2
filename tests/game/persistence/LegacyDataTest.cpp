/*
 * Checks the older player data on the files of the test platform: which file a load falls back to,
 * what a failed save leaves behind, how the oldest format is filled in, and some rules of the
 * model. Models are built directly, without booting the game. SaveWithGold marks a save by its
 * gold and LoadedGold reads it back through a new Runtime, so the amount tells which file was
 * used.
 */
#include "framework/core/utilities/FileEncrypted.h"
#include "game/persistence/legacy/MasterPlayerDataRuntime.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace fh::legacy {
namespace {

using Runtime = MasterPlayerDataRuntime;

class LegacyDataTest : public EngineTest {
protected:
    static void SaveWithGold(double gold) {
        const auto model = Runtime::BuildDefaultProfile();
        model->ReplaceCurrencyValue("gold", gold);
        model->SaveData();
    }

    static double LoadedGold() { return Runtime().LoadData().Result()->CurrencyObservable("gold").Value().ToDouble(); }

    Files& files = Platform::Get<Files>();
};

TEST_F(LegacyDataTest, FilesRotateAndEachDamagedOneFallsBackToTheNext) {
    EXPECT_EQ(LoadedGold(), 0);
    SaveWithGold(1);
    // Now the main file and the backup hold 2, and the old backup holds 1.
    SaveWithGold(2);
    EXPECT_EQ(files.Read(Runtime::IdleSaveFile), files.Read(Runtime::IdleSaveFileBackup));
    EXPECT_EQ(LoadedGold(), 2);

    files.Write(Runtime::IdleSaveFile, "torn");
    // The torn main file is passed over for the backup; without that the old backup gives 1, and
    // once that is empty the default gives 0.
    EXPECT_EQ(LoadedGold(), 2);
    files.Remove(Runtime::IdleSaveFileBackup);
    EXPECT_EQ(LoadedGold(), 1);
    files.Write(Runtime::IdleSaveFileBackupOld, "");
    EXPECT_EQ(LoadedGold(), 0);
    // Each of the last three loads meets the torn main file once. The missing backup and the empty
    // old one add nothing.
    EXPECT_EQ(Logged("Failed to deserialize. Reason: "), 3);
    EXPECT_EQ(Logged("Unable to Load Data :: Return default data "), 1);
}

TEST_F(LegacyDataTest, AFailedSaveKeepsTheBackupAndIsNotCalledGood) {
    SaveWithGold(1);
    const auto model = Runtime::BuildDefaultProfile();
    files.beforeWriteStep = [](Files::WriteStep) { throw FileError("disk full"); };
    // A failed write reaches the caller as an exception, whereas the failed encryption below is
    // only logged.
    EXPECT_THROW(model->SaveData(), FileError);
    files.beforeWriteStep = nullptr;

    // This pass string makes the encryption fail. The right one is put back before loading, which
    // needs it to read the first save.
    const std::string passString = std::exchange(Platform::Get<BuildSettings>().cipherPassString, "short");
    model->SaveData();
    Platform::Get<BuildSettings>().cipherPassString = passString;
    EXPECT_EQ(Logged("Failed to serialize. Reason: "), 2);
    EXPECT_EQ(Logged("[Save Data is good]"), 1);
    EXPECT_EQ(LoadedGold(), 1);

    // The same model can be saved once the faults are gone.
    model->SaveData();
    EXPECT_EQ(Logged("[Save Data is good]"), 2);
}

TEST_F(LegacyDataTest, TheOldestFormatIsReadAndFilledInUntilTheFirstSave) {
    files.Write(Runtime::OldIdleSaveFile,
                FileEncrypted::EncryptData(R"({"UserCurrencies":{"gold":{"Value":{"mantissa":7,"exponent":0}}},)"
                                           R"("PlayerGeneralData":{},"PlayerTutorialData":{"TutorComplete":null}})"));
    const auto model = Runtime().LoadData().Result();
    EXPECT_EQ(LoadedGold(), 7);
    // The document has no such section, an empty general section and a null tutorial value; all
    // three must come out with defaults.
    EXPECT_EQ(model->PlayerMergeData->NumOfProduce.Value(), 10);
    EXPECT_EQ(model->PlayerGeneralData->HighestBattleStage.Value().Wave.Value(), 0);
    EXPECT_TRUE(model->PlayerTutorialData->TutorComplete);
    SaveWithGold(8);
    // The old file is still there, but the newer one now comes first.
    EXPECT_EQ(LoadedGold(), 8);
}

TEST_F(LegacyDataTest, TheModelKeepsItsRules) {
    const auto model = Runtime::BuildDefaultProfile();
    model->AddCurrency("gem", 5);
    model->AddCurrency("gem", 9);
    // Adding a currency that exists changes nothing: neither 9 nor 14.
    EXPECT_EQ(model->GetCurrencyById("gem").Value(), 5);
    EXPECT_EQ(model->GetMaxGameModeOfStage("emotion_lord").Value(), 1);
    EXPECT_EQ(model->GameModeData->maxUnlockedStage.Count(), 4);
    EXPECT_THROW(model->UpdateCurrencyValue("gem", 1), NotImplemented);

    ArtifactData& artifacts = *model->ArtifactUserDta;
    artifacts.TryGetProgessionById("urn");
    artifacts.AddItem("urn", 3);
    artifacts.AddItem("unknown", 3);
    // Two adds of 3 leave a total of 1, so amounts are not summed and one id is left out. Only
    // "urn" was asked for beforehand.
    EXPECT_EQ(artifacts._totalItems.Value(), 1);

    model->PlayerEventData->AddEventProgression({.Id = "fair", .EventState = EventState::End});
    // An ended event can be added again only when the second argument allows it.
    EXPECT_TRUE(model->PlayerEventData->CanAddEvent("fair", true));
    EXPECT_FALSE(model->PlayerEventData->CanAddEvent("fair", false));

    model->SaveData();
    // Comparing the whole documents covers fields that no line here names.
    EXPECT_EQ(model->LoadData().Result()->GetData().Result(), model->GetData().Result());
}

} // namespace
} // namespace fh::legacy

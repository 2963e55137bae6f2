/*
 * Checks when the player's save is written, what happens to one that cannot be read or written,
 * and how a cloud copy replaces it. Start builds a new profile on the same data folder, so a test
 * can plant a file, start, and see what became of it. Faults come from beforeWriteStep, which runs
 * ahead of each step of a write and may throw or kill the process. Notices are taken from the
 * profile, and taking one removes it. The last tests look at the same behaviour through the booted
 * game.
 */
#include "game/persistence/PlayerProfile.h"

#include "engine/assets/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "framework/screens/UIModalManager.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "platform/storage/Files.h"
#include "tests/support/GameTest.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/stat.h>

#include <gmock/gmock.h>

namespace fh {
namespace {

/// A player who owns everything and has shopped daily for a year.
MasterData LateGameData() {
    MasterData data;
    // A letter outside ASCII and quotation marks, which the writer must escape and the reader
    // restore.
    data._playerName = "Åsa \"the Bold\"";
    data.HeigestState().Set(300);
    data._currencyData.AddCurrency(CurrencyType::Coin, BigDouble(4.25, 81));
    data.IniBattlePassData(100);
    for (int i = 0; i < 50; ++i) {
        const std::string id = "Legend_Dragonhide_" + std::to_string(i);
        data._troopData.AddHeroItemCard(id, 100 + i);
        // The first 17 characters leave out the last underscore, so i = 22 gives
        // "Legend_Dragonhide1". The 50 rounds make 21 different runes.
        data._troopData.AddRuneItemCard(id.substr(0, 17) + std::to_string(i % 21), i);
        data._troopData.AddDragonCard("dragon" + std::to_string(i % 14), i);
        data._troopData.AddSkillCard("skill" + std::to_string(i % 14), i);
        // Later rounds replace earlier ones: slot 0 ends up with the id of round 45.
        data._troopData.GetSkillSlotData(i % 5)._equipID.Set(id);
        data._heroData.GetHeroEquipmentSlot(i % 7)._equipID.Set(id);
        // The 50 rounds cover 40 types, so the first ten are updated twice.
        data._questData.UpdateQuestProgess(static_cast<QuestTriggerType>(i % 40), 1000);
        data._tutData.SetFinishTut("lesson" + std::to_string(i % 12));
    }
    for (int i = 0; i < 8; ++i)
        data._questData.DailyQuest.Quest.push_back(std::make_shared<QuestProgress>());
    // One purchase for each day of 2027, which makes this list grow with time played.
    for (int day = 0; day < 365; ++day)
        data.PurchaseData.PurchaseedPackage("daily", DateTime(2027, 1, 1) + TimeSpan::FromDays(day));
    return data;
}

class PlayerProfileTest : public EngineTest {
protected:
    static Files& Folder() { return Platform::Get<Files>(); }
    // Holds no value while nothing has been saved.
    static std::optional<std::string> Stored() { return Folder().Read(PlayerProfile::DATA_PATH); }
    static void Store(std::string_view text) { Folder().Write(PlayerProfile::DATA_PATH, text); }

    /// Starts the game's clock and profile anew on the same data folder.
    Ref<PlayerProfile> Start() {
        if (_boot) {
            Destroy(_boot);
            // The old object must be gone before the next one opens the same folder.
            Step();
        }
        // Clock and profile share one object, so a test can reach the clock from the profile.
        _boot = Spawn("<Object><CoreDependencyContext/><ServerTimeUpdated/><PlayerProfile/></Object>");
        return _boot->GetComponent<PlayerProfile>();
    }

    Ref<GameObject> _boot;
};

TEST_F(PlayerProfileTest, FirstStartIsSavedAfterThirtySecondsAndCountedByTheNext) {
    auto profile = Start();
    const std::string name = profile->MasterData()._playerName;
    EXPECT_TRUE(name.starts_with("Guest_"));
    Pass(29);
    // A pause before the first thirty seconds are over writes nothing.
    profile->OnApplicationPause(true);
    EXPECT_FALSE(Stored());
    // Brings the total to 30.1 seconds, just past the first save.
    Pass(1.1);

    profile = Start();
    EXPECT_EQ(profile->MasterData()._playerName, name);
    // The first start counted as session 1, and the next one reads that and adds its own.
    EXPECT_EQ(profile->MasterData()._GameSesion, 2);
    EXPECT_FALSE(profile->MasterData()._rewardData._lastPlayTime.empty());
    EXPECT_FALSE(profile->TakeSetAsideNotice());
}

/// A save of tiny values, which takes far more memory than text: `values` tutorial chapters without names.
std::string ManyValues(std::size_t values) {
    // The opening text already holds one name, so the loop begins at 1: for 3 it adds two, which
    // gives ["","",""].
    std::string text = R"({"_tutData":{"_finishedTut":["")";
    for (std::size_t value = 1; value < values; ++value)
        text += R"(,"")";
    return text + "]}}";
}

TEST_F(PlayerProfileTest, UnreadableSavesAreEachSetAsideAndToldOnce) {
    // Cut short, holding a null the game cannot do without, holding no save at all, and too many values to take in.
    const std::vector<std::string> damaged = {"",
                                              ToJson(LateGameData()).substr(0, 5000),
                                              R"({"_setting":{"Sound":null}})",
                                              "{}",
                                              R"({"zz":[1,2]})",
                                              ManyValues(Serializer::kMostValues)};
    std::vector<std::string> names;
    for (const std::string& text : damaged) {
        Store(text);
        const auto profile = Start();
        // An unreadable save does not stop the game: the profile is registered as usual.
        EXPECT_EQ(profile->LocalContext().TryGet<PlayerProfile>(), profile);
        // The notice is the name of the file that the save was moved to.
        names.push_back(profile->TakeSetAsideNotice().value());
        EXPECT_FALSE(profile->TakeSetAsideNotice());
        // The new game can be saved in the place that the damaged file left.
        EXPECT_TRUE(profile->SaveData());
    }
    // Read only after all the starts, so a later file that took an earlier one's name would show
    // up here.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(Folder().Read(names[i]), damaged[i]);
}

TEST_F(PlayerProfileTest, ASaveThatIsNoFileIsSetAsideWithoutWaitingOrFillingMemory) {
    namespace fs = std::filesystem;
    const fs::path save = Folder().PathOf(PlayerProfile::DATA_PATH);
    // Opening a pipe that has no writer would wait forever, and /dev/zero never ends. The others
    // are a directory, a link to nothing and a file one byte over the limit.
    const std::vector<std::function<void()>> plants = {
        [&] { ASSERT_EQ(mkfifo(save.c_str(), S_IRUSR | S_IWUSR), 0); },
        [&] { fs::create_symlink("/dev/zero", save); },
        [&] { fs::create_directory(save); },
        [&] { fs::create_symlink(save.string() + ".gone", save); },
        [&] {
            std::ofstream(save) << "{}";
            // Enlarges the file without writing its contents out.
            fs::resize_file(save, Files::kLargestFile + 1);
        },
    };
    for (std::size_t kind = 0; kind < plants.size(); ++kind) {
        plants[kind]();
        const auto profile = Start();
        EXPECT_TRUE(profile->TakeSetAsideNotice()) << kind;
        EXPECT_TRUE(profile->SaveData()) << kind;
        // symlink_status does not follow links, so a save written through a planted link would
        // fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save))) << kind;
        // Frees the path for the next kind.
        fs::remove(save);
    }
}

TEST_F(PlayerProfileTest, ASaveThatIsThereButCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    Start()->SaveData();
    // Kept to show that the file is neither changed nor moved by a start that may not read it.
    const auto saved = Stored();
    const std::filesystem::path save = Folder().PathOf(PlayerProfile::DATA_PATH);
    const auto forbidden = [&] {
        std::filesystem::permissions(save, std::filesystem::perms::none);
        // Permission bits alone do not stop a process with root's rights from reading.
        DropFileOverrides();
    };
    std::vector<std::pair<std::string, std::function<void()>>> faults = {{"not allowed to read", forbidden}};
    if (!kSanitized)
        faults.emplace_back("too many files are open", UseUpFileHandles);
    // The result is not needed. The call comes before the faults so that whatever the texts need
    // is loaded while files can still be opened.
    Localization::Translate("save_cannot_be_read");
    for (const auto& [reason, fault] : faults) {
        // The start runs in a child process, so lost rights and used-up handles end with it. The
        // child exits with 0 only if the refusal names both the reason and the file and the
        // profile was not registered.
        EXPECT_EXIT(
            {
                fault();
                const auto profile = Start();
                const auto& refusal = Platform::Refusal();
                const bool told = refusal && refusal->find(reason) != std::string::npos &&
                                  refusal->find(PlayerProfile::DATA_PATH) != std::string::npos;
                std::_Exit(told && !profile->LocalContext().TryGet<PlayerProfile>() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << reason;
        // The permissions are on the disk and outlast the child, so they are given back here.
        std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(Stored(), saved) << reason;
        // This is the first name that a damaged save would be moved to.
        EXPECT_FALSE(Folder().Exists(fmt::format("{}.damaged-1", PlayerProfile::DATA_PATH))) << reason;
    }
    // Nothing stops a start that reads the save in the end.
    EXPECT_EQ(Start()->LocalContext().TryGet<PlayerProfile>(), _boot->GetComponent<PlayerProfile>());
    EXPECT_FALSE(Platform::Refusal());
}

TEST_F(PlayerProfileTest, TornOrMutatedDocumentIsRefusedOrSavesAgain) {
    const std::string whole = ToJson(LateGameData());
    // The whole document must come back unchanged, or the changed ones below would prove nothing.
    ASSERT_EQ(ToJson(*MasterData::FromDocument(whole)), whole);

    const std::vector<std::string> strangers = {"null",  "[]",   "{}",  "\"x\"",     "-1",
                                                "1e999", "true", "0.5", "2147483648"};
    // A fixed seed gives the same changes in every run, so a round number in a failure can be
    // repeated.
    Random random(1);
    // Must stay below the size: a cut at full length would be the whole document, which is not
    // refused.
    const auto anywhere = [&] { return AsIndex(random.Range(0, static_cast<int>(whole.size()))); };
    for (std::size_t round = 0; round < 150; ++round) {
        std::string text = whole;
        // Of every five rounds one cuts the text short, one changes a byte and three replace a
        // value. Only the cut must be refused each time.
        if (round % 5 == 0) {
            EXPECT_THROW(MasterData::FromDocument(text.substr(0, anywhere())), DataError);
            continue;
        }
        if (round % 5 == 1) {
            text[anywhere()] = static_cast<char>(random.Range(0, 256));
        } else {
            // The 8 is the length of the searched text, which leads to the value itself. The
            // search goes backwards, so it starts at 100 or later and relies on a match beginning
            // by then; without one, rfind would give npos.
            const std::size_t value = text.rfind("\"Value\":", std::max<std::size_t>(anywhere(), 100)) + 8;
            // Round 2 puts in {} and round 3 puts in "x".
            text.replace(value, text.find(",\"HasValue\"", value) - value, strangers[round % strangers.size()]);
        }
        std::shared_ptr<MasterData> data;
        try {
            data = MasterData::FromDocument(text);
        } catch (const DataError&) {
            continue;
        }
        // A change may be refused or accepted, but what was accepted must not be saved as
        // something the next start refuses.
        EXPECT_NO_THROW(MasterData::FromDocument(ToJson(*data))) << round;
    }
}

TEST_F(PlayerProfileTest, FailedOrKilledWriteLeavesThePreviousSave) {
    using enum Files::WriteStep;
    const auto profile = Start();
    profile->SaveData();
    const auto previous = Stored();
    profile->MasterData().HeigestState().Set(9);
    // Rename comes last, and until it happens the previous save is still in place.
    for (const Files::WriteStep step : {Create, Write, Sync, Rename}) {
        Folder().beforeWriteStep = [step](Files::WriteStep now) {
            if (now == step)
                throw FileError("the disk is full");
        };
        EXPECT_FALSE(profile->SaveData());
        Folder().beforeWriteStep = [step](Files::WriteStep now) {
            if (now == step)
                std::raise(SIGKILL);
        };
        // The kill hits a child process, while its half-finished files stay in the folder for the
        // saves that follow.
        EXPECT_EXIT(profile->SaveData(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Stored(), previous);
    }
    // One entry for each of the four steps that threw.
    EXPECT_EQ(Logged("the disk is full"), 4);
    Folder().beforeWriteStep = {};
    // Whatever the killed writes left behind must not get in the way of a later save.
    EXPECT_TRUE(profile->SaveData());
    EXPECT_EQ(Start()->MasterData().HeigestState().Value(), 9);
}

TEST_F(PlayerProfileTest, CloudCopyIsCheckedAndRepairedBeforeItReplacesTheSave) {
    const auto profile = Start();
    profile->SaveData();
    const auto previous = Stored();
    // Kept to compare addresses: a refused copy must leave the very same object in use.
    const MasterData& local = profile->MasterData();
    // A null stage is refused with the whole copy, whereas the null potion points below are
    // repaired.
    for (const char* copy : {"", "null", "{}", "{\"_pla", R"({"_playerName":"Eve","_heigestState":null})"}) {
        EXPECT_FALSE(profile->OverideMasterData(copy)) << copy;
        EXPECT_EQ(&profile->MasterData(), &local);
        EXPECT_EQ(Stored(), previous);
    }

    EXPECT_TRUE(profile->OverideMasterData(
        R"({"_playerName":"Eve","_heroData":{"_potionPoint":null,"_classSelected":{"Value":99}},"_heigestState":{"Value":-5}})"));
    // The null becomes 0, the unknown class 99 becomes the sword class and the stage -5 becomes 0.
    EXPECT_EQ(profile->MasterData()._heroData._potionPoint.Value(), 0);
    EXPECT_EQ(profile->MasterData()._heroData._classSelected.Value(), HeroClassType::Class_Sword);
    EXPECT_EQ(profile->MasterData().HeigestState().Value(), 0);
    EXPECT_EQ(profile->MasterData()._rewardData._lastPlayTime, WallClock::Now().ToString());
    // The file gets the repaired data at once, not the text that came from the cloud.
    EXPECT_EQ(Stored(), ToJson(profile->MasterData()));
    // The replaced data can still be read through the old reference.
    EXPECT_TRUE(local._playerName.starts_with("Guest_"));
}

TEST_F(PlayerProfileTest, ARunOfFailedSavesIsToldOnceAndSoIsItsEnd) {
    using enum SaveNotice::Kind;
    const auto profile = Start();
    Folder().beforeWriteStep = [](Files::WriteStep step) {
        if (step == Files::WriteStep::Write)
            throw FileError("no room", ENOSPC);
    };
    // Three failures in a row make one notice.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(profile->SaveData());
    const std::optional<SaveNotice> failing = profile->TakeSaveNotice();
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->kind, Failing);
    // The error number travels with the notice, so the message can name the cause.
    EXPECT_EQ(failing->code, ENOSPC);
    EXPECT_FALSE(profile->TakeSaveNotice());

    Folder().beforeWriteStep = {};
    EXPECT_TRUE(profile->SaveData());
    EXPECT_TRUE(profile->SaveData());
    // Two good saves after the failures make one notice as well.
    EXPECT_EQ(profile->TakeSaveNotice().value().kind, Working);
    EXPECT_FALSE(profile->TakeSaveNotice());

    // A failure that is over before anyone was told is not told.
    Folder().beforeWriteStep = [](Files::WriteStep) { throw FileError("no room", ENOSPC); };
    EXPECT_FALSE(profile->SaveData());
    Folder().beforeWriteStep = {};
    EXPECT_TRUE(profile->SaveData());
    EXPECT_FALSE(profile->TakeSaveNotice());
}

TEST_F(PlayerProfileTest, AnUnreadableSaveThatCannotBeSetAsideIsToldOfAndNeverWrittenOver) {
    Store("{\"_playerName\":");
    // Every name it could be moved to is taken.
    for (int number = 1; number <= 10'000; ++number)
        Folder().Append(fmt::format("{}.damaged-{}", PlayerProfile::DATA_PATH, number), "");
    const auto profile = Start();
    // Nothing was moved, so the news comes as a save notice instead.
    EXPECT_FALSE(profile->TakeSetAsideNotice());
    const std::optional<SaveNotice> notice = profile->TakeSaveNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, SaveNotice::Kind::CannotSetAside);
    EXPECT_EQ(notice->file, PlayerProfile::DATA_PATH);
    // Writing would work here; it is refused because it would destroy the only copy of the
    // unreadable save.
    EXPECT_FALSE(profile->SaveData());
    EXPECT_FALSE(profile->OverideMasterData(ToJson(MasterData())));
    // The refused save before this adds no notice of its own, so only the one about the cloud copy
    // is waiting.
    EXPECT_EQ(profile->TakeSaveNotice().value().kind, SaveNotice::Kind::CloudCopyNotWritten);
    EXPECT_FALSE(profile->TakeSaveNotice());
    EXPECT_EQ(Stored(), "{\"_playerName\":");
}

TEST_F(PlayerProfileTest, ACloudCopyThatCannotBeWrittenIsNotTakenAndIsTold) {
    const auto profile = Start();
    profile->SaveData();
    const auto previous = Stored();
    const MasterData& local = profile->MasterData();
    Folder().beforeWriteStep = [](Files::WriteStep step) {
        // Fails at the last step, when the new file is already written but not yet in place.
        if (step == Files::WriteStep::Rename)
            throw FileError("read-only", EROFS);
    };
    EXPECT_FALSE(profile->OverideMasterData(R"({"_playerName":"Eve"})"));
    // The data in memory must stay as well, or it would no longer match the file.
    EXPECT_EQ(&profile->MasterData(), &local);
    EXPECT_EQ(Stored(), previous);
    const std::optional<SaveNotice> notice = profile->TakeSaveNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, SaveNotice::Kind::CloudCopyNotWritten);
    EXPECT_EQ(notice->code, EROFS);
}

TEST_F(PlayerProfileTest, QuitSavesOnlyFromTheMainSceneWithNoOfflineRewardWaiting) {
    const auto profile = Start();
    // Without SaveOnQuitWhile a quit writes nothing.
    profile->OnApplicationQuit();
    EXPECT_FALSE(Stored());

    // The fixture's object plays the part of the main scene.
    profile->SaveOnQuitWhile(_boot);
    profile->HoldQuitSave(true);
    profile->OnApplicationQuit();
    EXPECT_FALSE(Stored());

    // Set again so that the two quits differ only in the hold.
    profile->SaveOnQuitWhile(_boot);
    profile->HoldQuitSave(false);
    profile->OnApplicationQuit();
    EXPECT_TRUE(Stored());
}

TEST_F(PlayerProfileTest, ClockCountsToMidnightAndTicksOnlyOnceStarted) {
    const auto clock = Start()->GetComponent<ServerTimeUpdated>();
    WallClock::Set(DateTime(2027, 12, 31, 23, 59, 30));
    EXPECT_EQ(clock->GetTodayRemainingTime(), TimeSpan::FromSeconds(30));
    WallClock::Set(DateTime(2028, 1, 1));
    // At midnight exactly a full day remains, not zero.
    EXPECT_EQ(clock->GetTodayRemainingTime(), TimeSpan::FromDays(1));
    EXPECT_EQ(clock->ServerTime, DateTime());

    clock->UpdateServerTimeAsync();
    Pass(2.5);
    // The clock moves in whole seconds, so 2.5 seconds give two ticks.
    EXPECT_EQ(clock->ServerTime, DateTime(2028, 1, 1, 0, 0, 2));
}

using SaveInGameTest = GameTest;

TEST_F(SaveInGameTest, QuitKeepsProgressAndADamagedSaveIsAnnouncedOnce) {
    Boot();
    Save()._leaderBoadDragonRaid = 77;
    Restart();
    EXPECT_EQ(Save()._leaderBoadDragonRaid, 77);

    Platform::Get<Files>().Write(PlayerProfile::DATA_PATH, R"({"_playerName":"Tor)");
    // An ordinary restart would save on quitting and so replace the damaged file before it was
    // read.
    CrashAndRestart();
    EXPECT_TRUE(SeesWithin(Reading("could not be read"), 2));
    // The damaged file was set aside at the last start, so this one has nothing to tell.
    Restart();
    EXPECT_FALSE(SeesWithin(Reading("could not be read"), 2));
}

TEST_F(SaveInGameTest, SavesThatFailAreToldInThePlayersLanguageAndSoIsTheirEnd) {
    std::filesystem::create_directories(TempFolder());
    // Written before the boot, so that the game finds the language when it starts.
    std::ofstream(TempFolder() / "preferences.json") << R"({"": "vn"})";
    Boot();
    Platform::Get<Files>().beforeWriteStep = [](Files::WriteStep) { throw FileError("no room", ENOSPC); };
    // Allows 35 seconds because the next regular save may be up to thirty away.
    EXPECT_TRUE(SeesWithin(Reading("Không thể lưu trò chơi: bộ nhớ đã đầy"), 35));
    // The message also names the folder, which tells the player where space is needed.
    EXPECT_THAT(TextOf(Reading("Không thể lưu")), testing::HasSubstr(TempFolder().string()));
    UIModalManager::Instance()->CloseAllUIModal();
    // Long enough for two more saves to fail, neither of which may bring the message back.
    Pass(65);
    EXPECT_FALSE(Sees(Reading("Không thể lưu")));

    Platform::Get<Files>().beforeWriteStep = {};
    EXPECT_TRUE(SeesWithin(Reading("Trò chơi đã được lưu lại bình thường"), 35));
}

// A measurement, not a check: run it with --gtest_also_run_disabled_tests.
TEST_F(PlayerProfileTest, DISABLED_LateGameSaveTime) {
    constexpr int kSaves = 200;
    const auto profile = Start();
    // Fills the profile the way a cloud copy does, before the hook is set, so this write is not
    // measured.
    profile->OverideMasterData(ToJson(LateGameData()));
    std::vector<double> milliseconds;
    std::chrono::steady_clock::time_point began;
    // Measures from the call until just before the sync, which leaves out the time the disk takes
    // for it.
    Folder().beforeWriteStep = [&](Files::WriteStep step) {
        if (step == Files::WriteStep::Sync)
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    };
    for (int i = 0; i < kSaves; ++i) {
        began = std::chrono::steady_clock::now();
        profile->SaveData();
    }
    // The hook refers to local variables, so it must not stay behind after the test.
    Folder().beforeWriteStep = {};
    std::sort(milliseconds.begin(), milliseconds.end());
    // With 200 samples this is the upper of the two middle ones.
    fmt::print("{} bytes, median {:.2f} ms before the sync\n", Stored()->size(), milliseconds[kSaves / 2]);
}

} // namespace
} // namespace fh

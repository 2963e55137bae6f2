/*
 * Runs the storage, preferences, settings, analytics, address and sound code against real files
 * and processes, mostly with something hostile or broken in the way. A test plants files in its
 * own temporary folder, starts the platform on that folder, and checks both what the services
 * answer and what is left on disk. Calling StartProgram again within a test acts as a restart over
 * the same files. Where the claim on the folder matters, a second program is run from the shell
 * and its exit status tells whether it got in.
 */
#include "engine/assets/Content.h"
#include "engine/scene/FrameLoop.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Analytics.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

namespace fh {
namespace {

using testing::HasSubstr;

class DeviceServicesTest : public EngineTest {
protected:
    // Lets go of what ran before and then sets the platform up on the same temporary folder, so a
    // second call is a restart that keeps the files. The reset comes first because a running
    // program holds a claim on the folder.
    void StartProgram() {
        FrameLoop::Reset();
        Platform::SetUp({.dataFolder = TempFolder(), .headless = true});
    }

    // Asks the platform on each call instead of keeping a reference, since StartProgram sets the
    // platform up anew.
    static Files& Folder() { return Platform::Get<Files>(); }
};

TEST_F(DeviceServicesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoDraft) {
    using enum Files::WriteStep;
    // This is the content that has to survive each of the four failed writes below.
    Folder().Write("note", "old");
    for (const Files::WriteStep failing : {Create, Write, Sync, Rename}) {
        // The hook is replaced in each round, so one step fails per round: in the round for Sync
        // it lets the other steps pass and throws at that one.
        Folder().beforeWriteStep = [failing](Files::WriteStep step) {
            if (step == failing)
                throw FileError("The disk is full");
        };
        EXPECT_THROW(Folder().Write("note", "new"), FileError);
        EXPECT_EQ(Folder().Read("note"), "old");
        // A draft left behind would show that the failed write did not clean up after itself.
        EXPECT_FALSE(Folder().Exists("note.tmp"));
    }
    // A name that climbs out of the folder is refused with the same error type as a failed write.
    EXPECT_THROW(Folder().Read("../note"), FileError);
}

TEST_F(DeviceServicesTest, SettingAsideNeverReplacesAnEarlierFile) {
    Folder().Write("note", "first");
    // SetAside returns the name it chose. Were the same name chosen twice, the first read below
    // would give "second".
    const std::string first = Folder().SetAside("note");
    Folder().Write("note", "second");
    const std::string second = Folder().SetAside("note");
    EXPECT_EQ(Folder().Read(first), "first");
    EXPECT_EQ(Folder().Read(second), "second");
    // A missing file reads as an empty optional and does not throw, which sets it apart from a
    // file that is there but cannot be read.
    EXPECT_EQ(Folder().Read("note"), std::nullopt);
}

TEST_F(DeviceServicesTest, ASecondCopyCannotTakeTheDataFolder) {
    StartProgram();
    // The input is /dev/null, so a copy that does get the folder has nothing to do and ends with
    // status 0.
    const std::string command = fmt::format("{}/../../bin/farvanhold-drive --data-dir {} - </dev/null 2>/dev/null",
                                            Content::SharedFolder().string(), TempFolder().string());
    EXPECT_NE(std::system(command.c_str()), 0);
    FrameLoop::Reset();
    // The same command now succeeds, which shows that the refusal above came from the claim and
    // not from a program that could not be run.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(DeviceServicesTest, TheClaimOnTheDataFolderHoldsThoughItsLockFileIsDeleted) {
    StartProgram();
    // Only the name goes away here; the running program's claim has to outlast it.
    std::filesystem::remove(TempFolder() / "lock");
    // Errors are sent to the standard output here because popen hands over only that stream, and
    // the message is checked below.
    const std::string command = fmt::format("{}/../../bin/farvanhold-drive --data-dir {} - </dev/null 2>&1",
                                            Content::SharedFolder().string(), TempFolder().string());
    FILE* drive = popen(command.c_str(), "r");
    std::string said;
    std::array<char, 256> buffer;
    // fread gives 0 at the end of the output, which ends the loop. The output is read to its end
    // before pclose waits for the program.
    while (const std::size_t count = fread(buffer.data(), 1, buffer.size(), drive))
        said.append(buffer.data(), count);
    EXPECT_NE(pclose(drive), 0);
    EXPECT_THAT(said, HasSubstr("already running"));
}

/// Puts something that is no regular file, or one too large, under `name`.
void PlantHostile(const std::filesystem::path& path, std::string_view kind) {
    namespace fs = std::filesystem;
    // The previous round may have left a folder or a link under this name, and creating a link or
    // pipe fails where the name is taken. A link is removed itself, not what it leads to.
    fs::remove_all(path);
    if (kind == "fifo")
        ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
    else if (kind == "endless")
        fs::create_symlink("/dev/zero", path);
    else if (kind == "folder")
        fs::create_directory(path);
    else if (kind == "dangling")
        fs::create_symlink(path.string() + ".nowhere", path);
    else if (kind == "huge")
        std::ofstream(path) << std::string(Files::kLargestSmallFile + 1, ' ');
}

TEST_F(DeviceServicesTest, OnlyRegularFilesOfASensibleSizeAreRead) {
    const std::vector<std::string> kinds = {"fifo", "endless", "folder", "dangling", "huge"};
    StartProgram();
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        for (const char* name : {"dp_001.bdata", "preferences.json", "settings.json", "cloud-tokens.json"}) {
            PlantHostile(Folder().PathOf(name), kind);
            // Without a limit the same file is read whole, one byte over the mark, so the refusal
            // below comes from the limit that is passed.
            if (kind == "huge")
                EXPECT_EQ(Folder().Read(name)->size(), Files::kLargestSmallFile + 1);
            // The refusal has to come before the content is read: a pipe without a writer would
            // block and /dev/zero never ends.
            EXPECT_THROW(Folder().Read(name, Files::kLargestSmallFile), FileError) << name;
        }
        // Neither waits nor gives up: each is noted and the program goes on without the file.
        StartProgram();
        // The settings file cannot be used in this round either, so the default must show through.
        EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.reward, "house/reward");
        EXPECT_FALSE(Platform::Get<Preferences>().HasKey(""));
        // Setting a value must still reach the disk, so the hostile entry has to give way to a
        // regular file, which the next line reads.
        Platform::Get<Preferences>().SetInt("count", 1);
        EXPECT_EQ(Folder().Read("preferences.json", Files::kLargestSmallFile).has_value(), true);
    }
    // The log is kept for the whole test, so one notice for each restart in the loop adds up to
    // the five kinds.
    EXPECT_EQ(Logged("The data folder's settings are ignored"), std::ssize(kinds));
    // A link that stays in the folder is read as the file it leads to.
    Folder().Write("elsewhere", "{\"count\": 4}");
    std::filesystem::remove(Folder().PathOf("preferences.json"));
    // The target is relative, so it resolves within the data folder.
    std::filesystem::create_symlink("elsewhere", Folder().PathOf("preferences.json"));
    StartProgram();
    EXPECT_EQ(Platform::Get<Preferences>().GetInt("count"), 4);
}

TEST_F(DeviceServicesTest, NoLinkIsFollowedOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    // This is a sibling of the temporary folder, named after it to be unique. The fixture removes
    // only the temporary folder, hence the removal at the end.
    const fs::path outside = TempFolder().parent_path() / fmt::format("{}-outside", TempFolder().filename().string());
    fs::create_directories(outside);
    std::ofstream(outside / "secret") << "{\"count\": 4}";
    StartProgram();
    // The links cover an absolute target, one that does not exist yet, a relative one that climbs
    // out, and a device.
    const std::vector<std::pair<std::string, fs::path>> links = {
        {"preferences.json", outside / "secret"},
        {"analytics.jsonl", outside / "created"},
        {"notifications.json", "../" + outside.filename().string() + "/secret"},
        {"settings.json", "/dev/zero"}};
    for (const auto& [name, target] : links)
        fs::create_symlink(target, Folder().PathOf(name));
    for (const auto& [name, target] : links)
        EXPECT_THROW(Folder().Read(name), NotAFileError) << name;
    // Following the link here would create the file outside, so appending must refuse as reading
    // does.
    EXPECT_THROW(Folder().Append("analytics.jsonl", "{}\n"), NotAFileError);
    StartProgram();
    EXPECT_FALSE(Platform::Get<Preferences>().HasKey("count"));
    // Logging an event must neither throw nor write through the planted link.
    Platform::Get<Analytics>().LogEvent("Summon", {});
    EXPECT_FALSE(fs::exists(outside / "created"));
    EXPECT_EQ(Files(outside).Read("secret"), "{\"count\": 4}");
    fs::remove_all(outside);
}

TEST_F(DeviceServicesTest, ALockThatIsNoPlainFileIsReplacedAndTheClaimStillHolds) {
    namespace fs = std::filesystem;
    const fs::path lock = TempFolder() / "lock";
    // These are a folder that is not empty, a dangling link, a link to itself, a link out of the
    // folder and a pipe.
    const std::vector<std::function<void()>> plants = {
        [&] { fs::create_directories(lock / "inside"); },
        [&] { fs::create_symlink("nowhere", lock); },
        [&] { fs::create_symlink("lock", lock); },
        [&] { fs::create_symlink(TempFolder().string() + "-outside-lock", lock); },
        [&] { ASSERT_EQ(mkfifo(lock.c_str(), S_IRUSR | S_IWUSR), 0); },
    };
    fs::create_directories(TempFolder());
    for (std::size_t kind = 0; kind < plants.size(); ++kind) {
        FrameLoop::Reset();
        // Removes the regular lock file left by the round before; in the first round there is
        // nothing and the call just returns false.
        fs::remove(lock);
        plants[kind]();
        StartProgram();
        // symlink_status looks at the name itself. Asking through the link would accept a link to
        // a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << kind;
        EXPECT_FALSE(fs::exists(TempFolder().string() + "-outside-lock")) << kind;
    }
    // The planted folder had content, so it was moved aside whole and not deleted.
    EXPECT_TRUE(fs::exists(TempFolder() / "lock.damaged-1" / "inside"));
    const std::string command = fmt::format("{}/../../bin/farvanhold-drive --data-dir {} - </dev/null 2>/dev/null",
                                            Content::SharedFolder().string(), TempFolder().string());
    // The last round's program still runs, and its claim on the replaced lock must keep others
    // out.
    EXPECT_NE(std::system(command.c_str()), 0);
}

TEST_F(DeviceServicesTest, AFolderMovedAwayIsStillTheOneWrittenAndANewOneInItsPlaceIsNew) {
    namespace fs = std::filesystem;
    StartProgram();
    Folder().Write("note", "first");
    const fs::path moved = TempFolder().string() + "-moved";
    // The folder is renamed under the running program, and a new empty one then takes its old
    // path.
    fs::rename(TempFolder(), moved);
    fs::create_directories(TempFolder());
    // Had the path been looked up again, this would land in the new folder, which must stay empty.
    Folder().Write("note", "second");
    Folder().Append("log", "line\n");
    EXPECT_EQ(Files(moved).Read("note"), "second");
    EXPECT_EQ(Files(moved).Read("log"), "line\n");
    EXPECT_TRUE(fs::is_empty(TempFolder()));
    EXPECT_EQ(Files(Folder().PathThroughHandle("note").parent_path()).Read("note"), "second");

    // The claim went with the folder: a copy of the game may take the new one.
    const std::string command = fmt::format("{}/../../bin/farvanhold-drive --data-dir {} - </dev/null 2>/dev/null",
                                            Content::SharedFolder().string(), TempFolder().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    FrameLoop::Reset();
    // The moved folder lies outside the temporary one, so the fixture would not remove it.
    fs::remove_all(moved);
}

TEST_F(DeviceServicesTest, AWriteStepsRoundWhatIsInTheWayOfItsDraftAndFollowsNoLink) {
    namespace fs = std::filesystem;
    StartProgram();
    // A folder under the usual draft name cannot be written as a file, so the write has to choose
    // another name.
    fs::create_directory(Folder().PathOf("note.tmp"));
    Folder().Write("note", "first");
    EXPECT_EQ(Folder().Read("note"), "first");

    Folder().Write("outside", "untouched");
    // If the draft were opened through this link, "second" would end up in the file "outside".
    fs::create_symlink(Folder().PathOf("outside"), Folder().PathOf("note.tmp-1"));
    ASSERT_EQ(mkfifo(Folder().PathOf("note.tmp-2").c_str(), S_IRUSR | S_IWUSR), 0);
    Folder().Write("note", "second");
    EXPECT_EQ(Folder().Read("note"), "second");
    EXPECT_EQ(Folder().Read("outside"), "untouched");

    // Blocks drafts 1 to 15, which with note.tmp makes 16 taken names. The next write must then
    // give up and leave the old content.
    for (int draft = 1; draft < 16; ++draft) {
        fs::remove(Folder().PathOf(fmt::format("note.tmp-{}", draft)));
        fs::create_directory(Folder().PathOf(fmt::format("note.tmp-{}", draft)));
    }
    EXPECT_THROW(Folder().Write("note", "third"), FileError);
    EXPECT_EQ(Folder().Read("note"), "second");
}

TEST_F(DeviceServicesTest, PreferencesOutliveTheProgramAndRecoverFromDamage) {
    StartProgram();
    Platform::Get<Preferences>().SetString("", "vn");
    Platform::Get<Preferences>().SetInt("count", 3);
    // A whole number is chosen on purpose: it must come back as a float after the trip through the
    // file.
    Platform::Get<Preferences>().SetFloat("share", 1);

    StartProgram();
    EXPECT_EQ(Platform::Get<Preferences>().GetString(""), "vn");
    EXPECT_EQ(Platform::Get<Preferences>().GetInt("count"), 3);
    EXPECT_EQ(Platform::Get<Preferences>().GetFloat("share"), 1);
    // The key holds a string, so asking for an int gives the fallback 7.
    EXPECT_EQ(Platform::Get<Preferences>().GetInt("", 7), 7);
    // The closing brace is missing, so the file does not parse. The next start begins empty and
    // keeps the damaged text under another name.
    Folder().Write("preferences.json", R"({"count": 3)");

    StartProgram();
    EXPECT_FALSE(Platform::Get<Preferences>().HasKey("count"));
    EXPECT_TRUE(Folder().Exists("preferences.json.damaged-1"));
}

TEST_F(DeviceServicesTest, PreferencesThatCannotBeReadAreNeitherSetAsideNorWrittenOver) {
    namespace fs = std::filesystem;
    StartProgram();
    Platform::Get<Preferences>().SetString("", "vn");
    // A separate view of the folder, which stays usable here while the programs come and go.
    const Files folder(TempFolder());
    const auto stored = folder.Read("preferences.json");
    // Each program in turn takes the folder.
    FrameLoop::Reset();
    std::vector<void (*)()> faults = {&EngineTest::DropFileOverrides};
    if (!kSanitized)
        faults.push_back(&EngineTest::UseUpFileHandles);
    for (const auto fault : faults) {
        fs::permissions(folder.PathOf("preferences.json"), fs::perms::none);
        // The block runs in a child process, so the lost capabilities or the lowered limit do not
        // touch this one. Files is fetched before the fault strikes. Status 0 means that the new
        // value was still usable in memory although the stored file could not be read.
        EXPECT_EXIT(
            {
                StartProgram();
                Folder();
                fault();
                Platform::Get<Preferences>().SetInt("count", 1);
                std::_Exit(Platform::Get<Preferences>().GetInt("count") == 1 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        // Gives the file back its permissions, or this process could be refused when it compares
        // the content.
        fs::permissions(folder.PathOf("preferences.json"), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(folder.Read("preferences.json"), stored);
        EXPECT_FALSE(folder.Exists("preferences.json.damaged-1"));
    }
}

TEST_F(DeviceServicesTest, TheDataFolderOverridesSettingsEntryByEntry) {
    StartProgram();
    // Written before the settings are first asked for in this start, which is early enough for
    // them to take it up.
    Folder().Write("settings.json", R"({"adUnits": {"summon": "mine"}})");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.summon, "mine");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.reward, "house/reward");

    StartProgram();
    // Mixes good entries with unknown keys and wrong types. Each bad entry is logged by its path
    // and costs only itself: adUnits/summon keeps its default while adUnits/reward beside it
    // becomes "ours".
    Folder().Write("settings.json", R"(// as the defaults are written
        {"cloudAddress": "http://127.0.0.1:1", "adUnit": 1, "webClientId": 7,
         "adUnits": {"summon": ["mine"], "reward": "ours", "extra": ""}, "storePageAddress": "https://127.0.0.1/s"})");
    EXPECT_EQ(Platform::Get<BuildSettings>().cloudAddress, "http://127.0.0.1:1");
    EXPECT_EQ(Platform::Get<BuildSettings>().storePageAddress, "https://127.0.0.1/s");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.reward, "ours");
    EXPECT_EQ(Platform::Get<BuildSettings>().webClientId, "farvanhold");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.summon, "house/summon");
    for (const char* key :
         {"adUnit is no setting", "webClientId is skipped", "adUnits/summon is skipped", "adUnits/extra is no setting"})
        EXPECT_EQ(Logged(key), 1) << key;

    StartProgram();
    // Valid JSON but no object, so the file as a whole is dropped with one notice.
    Folder().Write("settings.json", "[1, 2]");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.reward, "house/reward");
    EXPECT_EQ(Logged("settings are ignored"), 1);
}

TEST_F(DeviceServicesTest, ACloudAddressMustBeAWebAddressOrPlainlyAPath) {
    for (const char* address : {"::::garbage", "cloud.db", "http://", "ftp://127.0.0.1/", "C:cloud"}) {
        StartProgram();
        // The doubled braces are fmt's way to write single ones.
        Folder().Write("settings.json", fmt::format(R"({{"cloudAddress": "{}", "webClientId": "w"}})", address));
        EXPECT_EQ(Platform::Get<BuildSettings>().cloudAddress, "") << address;
        // A refused address does not cost the other entries of the same file.
        EXPECT_EQ(Platform::Get<BuildSettings>().webClientId, "w");
    }
    EXPECT_EQ(Logged("is neither an http(s) address nor a file's path"), 5);
    // A relative path must begin with a dot to count as one: "cloud.db" is refused above,
    // "./cloud.db" passes. An empty location is accepted too.
    for (const char* address : {"", "https://127.0.0.1:8443", "/var/lib/farvanhold/cloud.db", "./cloud.db", "../c"})
        EXPECT_TRUE(BuildSettings::IsCloudLocation(address)) << address;
}

TEST_F(DeviceServicesTest, OnlyWebAddressesAreOpened) {
    struct Opener : AddressOpener {
        // Only the last step is replaced, so Open still does its own checking and nothing is
        // really launched.
        void Launch(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } opener;
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://127.0.0.1/game"}) {
        Platform::Get<BuildSettings>().storePageAddress = address;
        opener.Open(WebPage::Store);
    }
    EXPECT_THAT(opener.opened, testing::ElementsAre("https://127.0.0.1/game"));
}

TEST_F(DeviceServicesTest, AnalyticsKeepsTheNewestWholeLinesAndRecordsCrashes) {
    Analytics& analytics = Platform::Get<Analytics>();
    // The filler alone comes to 400 × 1000 = 400,000 characters. With a kLargestFile above the
    // total, the test would no longer reach the trimming.
    for (int event = 0; event < 400; ++event)
        analytics.LogEvent(fmt::format("Event_{}", event), {{"filler", std::string(1000, 'x')}});
    analytics.ReportUncaughtExceptions();
    Guarded([] { throw std::runtime_error("out of dragons"); });
    // The exception was thrown on purpose; left in the list, it would fail the test in the
    // fixture's destructor.
    TakeExceptions();

    const std::string lines = Folder().Read(Analytics::kFileName).value();
    EXPECT_LE(lines.size(), Analytics::kLargestFile);
    // The oldest text must be cut at the border of a line, so the file still begins with the start
    // of an entry.
    EXPECT_THAT(lines, testing::StartsWith(R"({"time":)"));
    EXPECT_THAT(lines, HasSubstr("Event_399"));
    EXPECT_THAT(lines, HasSubstr("out of dragons"));
}

TEST_F(DeviceServicesTest, EverySoundIsAudibleSoftAndFreeOfClicks) {
    for (const AssetLocation* location : Assets::WithLabel("sounds")) {
        SCOPED_TRACE(location->address);
        const std::vector<float> samples = Assets::Load<AudioClip>(location->address)->recipe.Render();
        // Stops here on an empty sound, because max, front and back below need at least one
        // sample.
        ASSERT_FALSE(samples.empty());
        ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 0.5f; }));
        EXPECT_GT(std::ranges::max(samples), 0.02f);
        // A sound that starts or ends far from zero jumps from or to silence, which is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.005f);
        EXPECT_NEAR(samples.back(), 0, 0.005f);
    }
    // Without this, a label that matches nothing would let the loop pass unchecked.
    EXPECT_FALSE(Assets::WithLabel("sounds").empty());
}

} // namespace
} // namespace fh

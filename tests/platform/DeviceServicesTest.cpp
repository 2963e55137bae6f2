#include "engine/scene/FrameLoop.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Analytics.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace fh {
namespace {

using testing::HasSubstr;

class DeviceServicesTest : public EngineTest {
protected:
    void StartProgram() {
        FrameLoop::Reset();
        Platform::SetUp({.dataFolder = TempFolder(), .headless = true});
    }

    static Files& Folder() { return Platform::Get<Files>(); }
};

TEST_F(DeviceServicesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoDraft) {
    using enum Files::WriteStep;
    Folder().Write("note", "old");
    for (const Files::WriteStep failing : {Create, Write, Sync, Rename}) {
        Folder().beforeWriteStep = [failing](Files::WriteStep step) {
            if (step == failing)
                throw FileError("The disk is full");
        };
        EXPECT_THROW(Folder().Write("note", "new"), FileError);
        EXPECT_EQ(Folder().Read("note"), "old");
        EXPECT_FALSE(Folder().Exists("note.tmp"));
    }
    EXPECT_THROW(Folder().Read("../note"), FileError);
}

TEST_F(DeviceServicesTest, SettingAsideNeverReplacesAnEarlierFile) {
    Folder().Write("note", "first");
    const std::string first = Folder().SetAside("note");
    Folder().Write("note", "second");
    const std::string second = Folder().SetAside("note");
    EXPECT_EQ(Folder().Read(first), "first");
    EXPECT_EQ(Folder().Read(second), "second");
    EXPECT_EQ(Folder().Read("note"), std::nullopt);
}

TEST_F(DeviceServicesTest, ASecondCopyCannotTakeTheDataFolder) {
    StartProgram();
    const std::string command = fmt::format("{}/../../bin/farvanhold-drive --data-dir {} - </dev/null 2>/dev/null",
                                            Content::SharedFolder().string(), TempFolder().string());
    EXPECT_NE(std::system(command.c_str()), 0);
    FrameLoop::Reset();
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(DeviceServicesTest, PreferencesOutliveTheProgramAndRecoverFromDamage) {
    StartProgram();
    Platform::Get<Preferences>().SetString("", "vn");
    Platform::Get<Preferences>().SetInt("count", 3);
    Platform::Get<Preferences>().SetFloat("share", 1);

    StartProgram();
    EXPECT_EQ(Platform::Get<Preferences>().GetString(""), "vn");
    EXPECT_EQ(Platform::Get<Preferences>().GetInt("count"), 3);
    EXPECT_EQ(Platform::Get<Preferences>().GetFloat("share"), 1);
    EXPECT_EQ(Platform::Get<Preferences>().GetInt("", 7), 7);
    Folder().Write("preferences.json", R"({"count": 3)");

    StartProgram();
    EXPECT_FALSE(Platform::Get<Preferences>().HasKey("count"));
    EXPECT_TRUE(Folder().Exists("preferences.json.damaged-1"));
}

TEST_F(DeviceServicesTest, TheDataFolderOverridesSettingsUnlessItsFileIsFaulty) {
    StartProgram();
    Folder().Write("settings.json", R"({"adUnits": {"summon": "mine"}})");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.summon, "mine");
    EXPECT_EQ(Platform::Get<BuildSettings>().adUnits.reward, "house/reward");

    StartProgram();
    Folder().Write("settings.json", R"({"cloudAddress": "http://127.0.0.1:1", "adUnit": 1})");
    EXPECT_EQ(Platform::Get<BuildSettings>().cloudAddress, "");
    EXPECT_EQ(Logged("settings are ignored"), 1);
}

TEST_F(DeviceServicesTest, OnlyWebAddressesAreOpened) {
    struct Opener : AddressOpener {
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
    for (int event = 0; event < 400; ++event)
        analytics.LogEvent(fmt::format("Event_{}", event), {{"filler", std::string(1000, 'x')}});
    analytics.ReportUncaughtExceptions();
    Guarded([] { throw std::runtime_error("out of dragons"); });
    TakeExceptions();

    const std::string lines = Folder().Read(Analytics::kFileName).value();
    EXPECT_LE(lines.size(), Analytics::kLargestFile);
    EXPECT_THAT(lines, testing::StartsWith(R"({"time":)"));
    EXPECT_THAT(lines, HasSubstr("Event_399"));
    EXPECT_THAT(lines, HasSubstr("out of dragons"));
}

TEST_F(DeviceServicesTest, EverySoundIsAudibleSoftAndFreeOfClicks) {
    for (const AssetLocation* location : Assets::WithLabel("sounds")) {
        SCOPED_TRACE(location->address);
        const std::vector<float> samples = Assets::Load<AudioClip>(location->address)->recipe.Render();
        ASSERT_FALSE(samples.empty());
        ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 0.5f; }));
        EXPECT_GT(std::ranges::max(samples), 0.02f);
        EXPECT_NEAR(samples.front(), 0, 0.005f);
        EXPECT_NEAR(samples.back(), 0, 0.005f);
    }
    EXPECT_FALSE(Assets::WithLabel("sounds").empty());
}

} // namespace
} // namespace fh

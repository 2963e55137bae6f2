/*
 * Boots the whole game on the test's data folder, and can end it and boot it again over the same
 * files. Each boot sets up the platform, puts a save in place if one is given, and then loads the
 * boot scene and steps until the main one is active.
 */
#include "tests/support/GameTest.h"

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "platform/storage/Files.h"

namespace fh {

namespace {
constexpr double kLongestBoot = 60;
}

GameTest::~GameTest() {
    // The game lets go of its data folder before that is removed.
    FrameLoop::Reset();
}

void GameTest::Boot() {
    SetUpPlatform();
    RunToMainScene();
}

void GameTest::Boot(const MasterData& save) {
    SetUpPlatform();
    // The save has to be on disk before the boot scene loads, or the game would start without it.
    Platform::Get<Files>().Write(PlayerProfile::DATA_PATH, ToJson(save));
    RunToMainScene();
}

void GameTest::Boot(std::string_view document) {
    SetUpPlatform();
    Platform::Get<Files>().Write(PlayerProfile::DATA_PATH, document);
    RunToMainScene();
}

std::shared_ptr<MasterData> GameTest::LoadSave(std::string_view name) {
    const Files saves(Content::SharedFolder() / "fixtures" / "saves");
    return MasterData::FromDocument(saves.Read(fmt::format("{}.json", name)).value());
}

void GameTest::Restart(TimeSpan away) {
    BootAgain(&FrameLoop::Quit, away);
}

void GameTest::CrashAndRestart(TimeSpan away) {
    BootAgain(&FrameLoop::Reset, away);
}

MasterData& GameTest::Save() {
    return The<PlayerProfile>()->MasterData();
}

void GameTest::SetUpPlatform() {
    Platform::SetUp({.dataFolder = TempFolder(), .language = "en", .headless = true});
}

void GameTest::RunToMainScene() {
    Scenes::LoadNow("Loading");
    if (!PassUntil([] { return Scenes::ActiveName() == "Main"; }, kLongestBoot))
        throw ScriptError("the game did not reach its main scene");
    Step();
}

void GameTest::BootAgain(void (*end)(), TimeSpan away) {
    // The time and a fresh seed are taken while the old game still runs and set once it has ended.
    // The restarted game thus draws other random numbers, yet the same ones in each test run.
    const DateTime back = WallClock::Now() + away;
    const std::uint64_t seed = Random::Shared().Next();
    end();
    WallClock::Set(back);
    Random::Seed(seed);
    Boot();
}

} // namespace fh

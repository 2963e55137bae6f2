#pragma once

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "tests/support/GameTest.h"

namespace fh {

/// The real boot scene before a main scene that holds only the services.
class BootTest : public GameTest {
protected:
    /// Quits whatever runs and sets up a device, whose data folder is named after it.
    void SwitchOn(std::string_view device = "device", std::string cloud = {}, std::string language = "en") {
        FrameLoop::Quit();
        UseFixture("boot");
        WallClock::Set(DateTime(2027, 1, 4, 9));
        Platform::SetUp({TempFolder() / device, std::move(cloud), std::move(language), true});
    }

    static bool ReachesMain(double seconds = 20) {
        return PassUntil([] { return Scenes::ActiveName() == "Main"; }, seconds);
    }

    static bool BootsToMain(double seconds = 20) {
        Scenes::LoadNow("Loading");
        return ReachesMain(seconds);
    }
};

} // namespace fh

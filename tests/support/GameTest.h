#pragma once

#include "game/persistence/PlayerProfile.h"
#include "tests/support/InterfaceTest.h"

namespace fh {

/// The whole game in this process, on a temporary data folder.
class GameTest : public InterfaceTest {
protected:
    ~GameTest() override;

    /// Starts from the boot scene, on whatever the data folder holds, and steps until the main scene has started.
    void Boot();
    /// The same from a prepared save.
    void Boot(const MasterData& save);
    /// The same from a save file's text, whatever it holds.
    void Boot(std::string_view document);
    /// Reads tests/fixtures/saves/<name>.json, to be changed and booted from.
    static std::shared_ptr<MasterData> LoadSave(std::string_view name);

    /// Quits in order and boots again, with the wall clock moved on by `away`.
    void Restart(TimeSpan away = {});
    /// The same without the orderly quit.
    void CrashAndRestart(TimeSpan away = {});

    /// The live data; ask anew after a restart.
    static MasterData& Save();

    /// The first component of that class, on an active object or not. Using it throws when there is none.
    template <class T>
    static Ref<T> The() {
        return FindObjectOfType<T>(true);
    }

private:
    void SetUpPlatform();
    void RunToMainScene();
    void BootAgain(void (*end)(), TimeSpan away);
};

} // namespace fh

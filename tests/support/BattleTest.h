#pragma once

#include "game/battle/session/BattleSimulator.h"
#include "tests/support/GameTest.h"

namespace fh {

/// The whole game, with battles whose outcome the test decides whatever the fighters' strength.
class BattleTest : public GameTest {
protected:
    /// A player past the tutorial, whose highest stage is `stage`.
    static std::shared_ptr<MasterData> Veteran(int stage);
    /// Boots until the hero stands, and closes whatever greeted the player.
    void BootIntoBattle(const MasterData& save);
    /// The same from a save file's text.
    void BootIntoBattle(std::string_view document);

    static BattleSimulator& Session() { return *The<BattleSimulator>(); }
    /// Starts a battle and steps until it runs.
    static void Enter(GameMode mode, int index, int wave = 0);
    static int Stage();
    static int Wave();
    static int LastWave();

    static std::vector<Ref<CharacterBase>> Living(std::string_view tag);
    static void KillAll(std::string_view tag);
    /// Kills every enemy as it appears until `condition` holds; false when it does not within two minutes.
    static bool SlayUntil(const std::function<bool()>& condition);

    static double Balance(CurrencyType currency);
    static void SetBalance(CurrencyType currency, double amount);
    /// How many mode objects exist.
    static int ModeCount();
};

} // namespace fh

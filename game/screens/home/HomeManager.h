#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"

namespace fh {

/// The home hub: through it every feature sends the player to a screen. No opener waits for its screen.
class HomeManager : public ZORBehaviour {
public:
    void OpenHeromenu(int tab, int focusBtn);
    void OpenSummonMenu(GameItemType itype);
    void openDragon(int tab);
    void OpenMagicMenu();
    void OpenDungeon();
    void OpenPowerMenu();
    void OpenDragonRaidMenu();
    void OpenBoostMenu();
    void OpenDailyQuest();
    void OpenDailyBonus();
    void OpenPathMenu();
};

} // namespace fh

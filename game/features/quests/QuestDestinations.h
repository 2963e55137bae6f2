#pragma once

#include "game/data/GameItemType.h"

namespace fh {

/// The screens that a quest sends the player to, to do what it asks. The home hub provides them.
class QuestDestinations {
public:
    virtual void OpenHeromenu(int tab, int focusBtn) = 0;
    virtual void OpenSummonMenu(GameItemType itype) = 0;
    virtual void openDragon(int tab) = 0;
    virtual void OpenDungeon() = 0;
    virtual void OpenPowerMenu() = 0;

protected:
    ~QuestDestinations() = default;
};

} // namespace fh

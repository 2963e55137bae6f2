#pragma once

#include "framework/screens/UIModal.h"
#include "game/data/GameItemType.h"

namespace fh {

/// Shows an item that is on offer, whether or not the player owns it.
class StoreItemDetailUIModal : public UIModal {
public:
    static Task<> OpenMenu(std::string itemID, GameItemType type);
};

} // namespace fh

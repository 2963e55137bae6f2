#pragma once

#include "game/screens/features/rewards/GeneralRewardPopupUIModal.h"

namespace fh {

/// Shows what a raid paid.
class DragonRaidRewardPopupUIModal : public GeneralRewardPopupUIModal {
public:
    static void OpenMenu(std::shared_ptr<RewardGeneralUIData> data);
};

} // namespace fh

#include "game/screens/features/raid/DragonRaidRewardPopupUIModal.h"

#include "framework/screens/UIModalManager.h"

namespace fh {

namespace {

const RegisterType<DragonRaidRewardPopupUIModal, GeneralRewardPopupUIModal> kPopup("DragonRaidRewardPopupUIModal");

} // namespace

void DragonRaidRewardPopupUIModal::OpenMenu(std::shared_ptr<RewardGeneralUIData> data) {
    UIModalManager::OpenPopup<DragonRaidRewardPopupUIModal>(std::move(data));
}

} // namespace fh

#pragma once

#include "game/screens/features/rewards/GeneralRewardPopupUIModal.h"

namespace fh {

class HomeManager;

/// Shows the cards that a raid has given, and pays its Cash: once for the OK button, or doubled for an advertisement.
class DragonRaidRewardPopupUIModal : public GeneralRewardPopupUIModal {
public:
    static void Describe(Type<DragonRaidRewardPopupUIModal>& type);
    static void OpenMenu(std::shared_ptr<RewardGeneralUIData> data);

    void LoadData(std::shared_ptr<RewardGeneralUIData> data) override;

private:
    void OnDependenciesReady() override;
    void Grant(int rewardBonus) override { GrantCurrencies(_data->rewards, rewardBonus); }
    void OnOkClicked();

    Ref<Button> _okBtn;
    Ref<Label> _lvlTxt;
    Ref<HomeManager> _homeUI;
};

} // namespace fh

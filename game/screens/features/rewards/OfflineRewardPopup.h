#pragma once

#include "game/screens/features/rewards/ClaimPopup.h"

namespace fh {

class Image;
class Label;

/// One currency's icon and amount.
class CurrencyRewardUI : public ZORBehaviour {
public:
    static void Describe(Type<CurrencyRewardUI>& type);

    Task<> BindData(CurrencyType type, BigDouble value);

private:
    Ref<Image> _icon;
    Ref<Label> _value;
    Ref<InventoryHelper> _invenHelper;
};

/// Shows what the time away earned. It closes only by a claim.
class OfflineRewardPopup : public ClaimPopup {
public:
    static void Describe(Type<OfflineRewardPopup>& type);
    static void OpenMenu(std::shared_ptr<OfflineRewardUIData> data);

    Task<> PopulateDataAsync(ScreenData data) override;

private:
    void OnDependenciesReady() override;
    void Grant(int rewardBonus) override;

    Ref<Label> _coinValue;
    Ref<Label> _cashValue;
    Ref<Label> _currentTxt;
    Ref<Button> _claimBtn;
    std::vector<Ref<CurrencyRewardUI>> _otherRewards;
    std::shared_ptr<OfflineRewardUIData> _data;
};

} // namespace fh

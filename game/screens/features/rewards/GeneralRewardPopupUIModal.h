#pragma once

#include "game/screens/features/rewards/ClaimPopup.h"

namespace fh {

class Label;
class Slider;

/// Reveals a batch of cards, one after another, above some currencies and a progress bar.
class GeneralRewardPopupUIModal : public ClaimPopup {
public:
    static void Describe(Type<GeneralRewardPopupUIModal>& type);
    static void OpenMenu(std::shared_ptr<RewardGeneralUIData> data);

    Task<> PopulateDataAsync(ScreenData data) override;
    virtual void LoadData(std::shared_ptr<RewardGeneralUIData> data);
    Task<> ShowResults(int totalCount);

protected:
    void Grant(int rewardBonus) override;

    /// Hides every slot, and binds the first ones to the cards of `_data` in random order.
    void BindCards();
    void BindCurrencies();

    Ref<Transform> _contentRoot;
    Ref<Transform> _rewardRoot;
    std::shared_ptr<RewardGeneralUIData> _data;

private:
    Ref<Slider> _progress;
    Ref<Label> _maxTxt;
    Ref<Label> _currentTxt;
    CancellationSource _reveal;
};

} // namespace fh

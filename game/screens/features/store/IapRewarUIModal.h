#pragma once

#include "engine/core/BigDouble.h"
#include "framework/screens/UIModal.h"

namespace fh {

class Sprite;

/// One thing that a package granted.
struct RewardItemData {
    Ref<Sprite> _icon;
    /// None for a currency.
    Ref<Sprite> _bg;
    BigDouble _value;
};

struct IapRewardUIData : IScreenData {
    std::vector<RewardItemData> _rewards;
};

/// Shows what a package granted.
class IapRewarUIModal : public UIModal {
public:
    static void Describe(Type<IapRewarUIModal>& type);
    static void OpenMenu(std::shared_ptr<IapRewardUIData> data);

    Task<> PopulateDataAsync(ScreenData data) override;

private:
    /// Each child is a cell: an image whose first child is the icon, and whose second is the amount.
    Ref<Transform> _root;
    /// The cells' own frame, for a reward that brings none.
    Ref<Sprite> _plainFrame;
};

} // namespace fh

#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/store/IapPackageData.h"
#include "game/screens/features/store/IapRewarUIModal.h"

namespace fh {

class Button;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;
class StoreManager;
class PurchasedPackageHistory;

/// The place of one reward on a card.
struct IapRewardItemUI {
    static void Describe(Type<IapRewardItemUI>& type);

    Ref<Label> _value;
    Ref<Image> _icon;
    /// Shown behind an item, but not behind a currency.
    Ref<GameObject> _vfx;
    Ref<GameObject> _root;
};

/// The card of one package. It leaves the shelf when its lifetime limit is reached.
class BaseStorePackageUI : public ZORBehaviour {
public:
    static void Describe(Type<BaseStorePackageUI>& type);

    virtual Task<> Buy();
    virtual Task<> BindData(IapPackageData data);
    void TrySubcibeHistory();

private:
    void OnDependenciesReady() override;

    /// None, with an error, when the card is full.
    const IapRewardItemUI* TakeSlot(std::size_t& next) const;
    void ShowCurrency(const IapRewardItemUI& slot, const CurrencyReward& reward);
    Task<> ShowItem(IapRewardItemUI slot, InvenItemReward reward);

    bool Ready = false;
    std::optional<IapPackageData> _data;
    const PurchasedPackageHistory* _purchaseHistory = nullptr;
    Ref<InventoryHelper> _invenHelper;
    Ref<StoreManager> _storeMng;
    Ref<PlayerProfile> _userData;
    Ref<Label> _title;
    Ref<Label> _CostTxt;
    Ref<Button> _buyBtn;
    Ref<Image> _mainIcon;
    std::vector<IapRewardItemUI> ItemUIs;
    std::vector<Ref<Sprite>> _rarityIcon;
    std::shared_ptr<IapRewardUIData> _rewardData = std::make_shared<IapRewardUIData>();
};

} // namespace fh

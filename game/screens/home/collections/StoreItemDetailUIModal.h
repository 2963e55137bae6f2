#pragma once

#include "framework/screens/UIModal.h"
#include "game/data/GameItemType.h"

namespace fh {

class Character3DShow;
class DragonDetailUI;
class InventoryHelper;
class TroopDetail;

/// Which item to show.
struct StoreItemUIData : IScreenData {
    std::string _itemID;
    GameItemType _itemType{};
};

/// Shows an item that is on offer, whether or not the player owns it.
class StoreItemDetailUIModal : public UIModal {
public:
    static void Describe(Type<StoreItemDetailUIModal>& type);

    static Task<> OpenMenu(std::string itemID, GameItemType type);
    Task<> PopulateDataAsync(ScreenData data) override;
    Task<> OnHide() override;
    void ZORUpdate() override;

private:
    Task<> ShowFullGrownDragon(std::string id);
    /// None for a kind without a page.
    Ref<TroopDetail> PageOf(GameItemType type) const;

    Ref<DragonDetailUI> _dragonDetail;
    Ref<TroopDetail> _itemDetail;
    Ref<TroopDetail> _skillDetail;
    Ref<TroopDetail> _runeDetail;
    Ref<Character3DShow> _charShow;
    Ref<InventoryHelper> _invenHelper;
    std::shared_ptr<StoreItemUIData> _itemData;
    /// The page on show; a page hides itself once its item is equipped, and then the popup has done its work.
    Ref<TroopDetail> _shownPage;
};

/// Makes the button of its object show an item's details.
class StoreItemUI : public Component {
public:
    static void Describe(Type<StoreItemUI>& type);

    /// With an empty id the button does nothing.
    void SetData(std::string itemID, GameItemType type);

    void Start() override;

private:
    std::string _id;
    GameItemType _type{};
};

/// A screen without content.
class ShopIAPUIModal : public UIModal {
public:
    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }
};

} // namespace fh

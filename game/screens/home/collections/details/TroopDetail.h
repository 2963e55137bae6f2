#pragma once

#include "game/screens/home/collections/details/InvenrotyItemDetailBase.h"

namespace fh {

class ArmyTroopMenu;
class AttributeGroupUI;
class OwnedBonusUI;
class UpgradeDataMng;

/// An item's page with its rarity, its stats and what owning it gives.
class TroopDetail : public InvenrotyItemDetailBase {
public:
    static void Describe(Type<TroopDetail>& type);

    void OnLevelChanged(int lvl) override;
    Task<> BindData(Ref<IInventoryUIData> data) override;
    void AssignParentMenu(Ref<ArmyTroopMenu> p) { _parentMenu = p; }

protected:
    /// The bound item's entry of `_rarityColor`.
    Color RarityColor() const;

    Ref<AttributeGroupUI> _attributeUI;
    Ref<OwnedBonusUI> _ownedBonus;
    Ref<UpgradeDataMng> _upgradeDataMng;
    std::vector<Ref<Sprite>> _rarityIcon;
    std::vector<Color> _rarityColor;
    Ref<Image> _rarityImage;
    /// None for a page that only previews an item.
    Ref<ArmyTroopMenu> _parentMenu;
};

} // namespace fh

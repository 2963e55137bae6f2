#pragma once

#include "game/screens/home/collections/cells/GeneralInventory.h"

namespace fh {

class StarUIHelper;
class Toggle;

/// A cell of a collection's list. It can be selected, and marks an item that is not owned or can gain a level.
class TroopItemUI : public GeneralInventory {
public:
    using SelectedSignal = Signal<Ref<IInventoryUIData>>;

    static void Describe(Type<TroopItemUI>& type);

    void BindData(Ref<IInventoryUIData> data) override;
    /// Calls back whenever the cell is switched on or off.
    void Subcribe(Owner owner, SelectedSignal::Callback callback);
    /// Does nothing before the cell's first frame.
    void Select(bool selected);

    void Start() override;

private:
    void ShowMarks() const;

    Ref<GameObject> _lockIcon;
    Ref<GameObject> _upgradeableIcon;
    SelectedSignal SelectedAction;
    Ref<Toggle> _toggle;
};

/// A cell that also marks an equipped item.
class HeroItemUI : public TroopItemUI {
public:
    static void Describe(Type<HeroItemUI>& type);

    void BindData(Ref<IInventoryUIData> data) override;

private:
    Ref<GameObject> _isEquiped;
};

/// A cell in its item's rarity colour, with the stars of a dragon or a piece of equipment.
class DragonGInvenItemBase : public HeroItemUI {
public:
    static void Describe(Type<DragonGInvenItemBase>& type);

    void BindData(Ref<IInventoryUIData> data) override;

private:
    std::vector<Color> _rarityColorList;
    Ref<Image> _rarityColored;
    Ref<StarUIHelper> _star;
};

} // namespace fh

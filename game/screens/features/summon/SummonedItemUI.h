#pragma once

#include "game/screens/home/collections/cells/GeneralInventory.h"

namespace fh {

/// The card of an item that was just won, framed by its rarity.
class SummonedItemUI : public GeneralInventory {
public:
    static void Describe(Type<SummonedItemUI>& type);

    /// Also takes off the "new" mark.
    void BindData(Ref<IInventoryUIData> data) override;
    void SetNewItem(bool isNew);

private:
    // Both lists go by rarity; the last colour serves the rarities beyond it.
    std::vector<Color> _rarityColorList;
    std::vector<Ref<Sprite>> _raritySpriteList;
    Ref<Image> _rarityColored;
    Ref<Image> _rarityImage;
    Ref<GameObject> _newNoti;
};

} // namespace fh

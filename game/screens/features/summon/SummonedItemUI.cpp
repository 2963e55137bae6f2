/*
 * Adds a rarity colour, a rarity image and a "new" mark to the general inventory card.
 */
#include "game/screens/features/summon/SummonedItemUI.h"

#include "engine/ui/Image.h"

namespace fh {
namespace {

const RegisterType<SummonedItemUI, GeneralInventory> kSummonedItemUI("SummonedItemUI");

} // namespace

void SummonedItemUI::Describe(Type<SummonedItemUI>& type) {
    type.Field("_rarityColorList", &SummonedItemUI::_rarityColorList);
    type.Field("_rarityColored", &SummonedItemUI::_rarityColored);
    type.Field("_raritySpriteList", &SummonedItemUI::_raritySpriteList);
    type.Field("_rarityImage", &SummonedItemUI::_rarityImage);
    type.Field("_newNoti", &SummonedItemUI::_newNoti);
}

void SummonedItemUI::BindData(Ref<IInventoryUIData> data) {
    GeneralInventory::BindData(data);
    // A cell is bound again for later items, so a caller that wants the mark has to set it after
    // binding.
    SetNewItem(false);
    const auto rarity = static_cast<std::size_t>(data->Rarity());
    // With four colours, rarity 2 takes index 2 and rarity 6 takes index 3. The list needs at
    // least one colour; the sprite list is not clamped and needs an entry for each rarity that is
    // bound.
    if (_rarityColored)
        _rarityColored->SetColor(_rarityColorList.at(std::min(rarity, _rarityColorList.size() - 1)));
    _rarityImage->SetSprite(_raritySpriteList.at(rarity));
}

void SummonedItemUI::SetNewItem(bool isNew) {
    if (_newNoti)
        _newNoti->SetActive(isNew);
}

} // namespace fh

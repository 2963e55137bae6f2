/*
 * Adds rarity, owned bonuses and stats to the item page. BindData runs the base binding first,
 * then sets the rarity icon and name colour and passes the item to the attribute panel;
 * OnLevelChanged refills the bonuses for the new level.
 */
#include "game/screens/home/collections/details/TroopDetail.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/progression/UpgradeDataMng.h"
#include "game/screens/home/collections/details/AttributeGroupUI.h"
#include "game/screens/home/collections/details/OwnedBonusUI.h"

namespace fh {
namespace {

const RegisterType<TroopDetail, InvenrotyItemDetailBase> kTroopDetail("TroopDetail");

bool HasColouredName(GameItemType type) {
    return type == GameItemType::Skill || type == GameItemType::Dragon || type == GameItemType::Rune;
}

} // namespace

void TroopDetail::Describe(Type<TroopDetail>& type) {
    type.Inject("_upgradeDataMng", &TroopDetail::_upgradeDataMng);
    type.Field("_attributeUI", &TroopDetail::_attributeUI);
    type.Field("_ownedBonus", &TroopDetail::_ownedBonus);
    type.Field("_rarityIcon", &TroopDetail::_rarityIcon);
    type.Field("_rarityColor", &TroopDetail::_rarityColor);
    type.Field("_rarityImage", &TroopDetail::_rarityImage);
}

Task<> TroopDetail::BindData(Ref<IInventoryUIData> data) {
    co_await InvenrotyItemDetailBase::BindData(data);
    // An empty list skips this step; a filled one needs an entry for the item's rarity, as at()
    // throws beyond the end.
    if (!_rarityIcon.empty())
        _rarityImage->SetSprite(_rarityIcon.at(static_cast<std::size_t>(data->Rarity())));
    if (!_rarityColor.empty() && HasColouredName(data->ItemType()))
        _name->SetColor(RarityColor());
    if (_attributeUI)
        co_await _attributeUI->BindData(data);
}

void TroopDetail::OnLevelChanged(int lvl) {
    InvenrotyItemDetailBase::OnLevelChanged(lvl);
    // _data is already set here, because the base class stores it before subscribing to the level.
    if (_ownedBonus)
        _ownedBonus->BindData(_upgradeDataMng->GetOwnedBonusAtLevel(_data->ID(), _data->ItemType(), lvl));
}

// Needs a bound item and a colour for its rarity; callers first check that the list is not empty.
Color TroopDetail::RarityColor() const {
    return _rarityColor.at(static_cast<std::size_t>(_data->Rarity()));
}

} // namespace fh

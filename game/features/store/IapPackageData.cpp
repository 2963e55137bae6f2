/*
 * Registers the fields of a store package, its reward and its display setup by name with the type
 * system, and derives the number of cards from the layout. A package holds its reward and its
 * setup as nested structs, each described on its own.
 */
#include "game/features/store/IapPackageData.h"

#include "engine/ui/Sprite.h"

namespace fh {

void IapPackageReward::Describe(Type<IapPackageReward>& type) {
    type.Field("_currencies", &IapPackageReward::_currencies);
    type.Field("_Items", &IapPackageReward::_Items);
}

void IapPackageUISetup::Describe(Type<IapPackageUISetup>& type) {
    type.Field("_pref", &IapPackageUISetup::_pref);
    type.Field("_layerType", &IapPackageUISetup::_layerType);
    type.Field("_mainIcon", &IapPackageUISetup::_mainIcon);
}

// Horizon_3 gives three cards and Vertical_2 two. Any other layout counts as one card, so a new
// layout with several cards needs its own case here.
std::size_t IapPackageUISetup::CardCount() const {
    if (_layerType == PackageLayerType::Horizon_3)
        return 3;
    return _layerType == PackageLayerType::Vertical_2 ? 2 : 1;
}

void IapPackageData::Describe(Type<IapPackageData>& type) {
    type.Field("ID", &IapPackageData::ID);
    type.Field("_costType", &IapPackageData::_costType);
    type.Field("_hideInStore", &IapPackageData::_hideInStore);
    type.Field("_title", &IapPackageData::_title);
    type.Field("_descpt", &IapPackageData::_descpt);
    type.Field("_cost", &IapPackageData::_cost);
    type.Field("_buyLimitType", &IapPackageData::_buyLimitType);
    type.Field("_buyLimit", &IapPackageData::_buyLimit);
    type.Field("_isSaleOff", &IapPackageData::_isSaleOff);
    type.Field("_saleOffPercen", &IapPackageData::_saleOffPercen);
    type.Field("_reward", &IapPackageData::_reward);
    type.Field("_uiSetup", &IapPackageData::_uiSetup);
}

} // namespace fh

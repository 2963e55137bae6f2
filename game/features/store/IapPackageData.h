#pragma once

#include "engine/Engine.h"
#include "game/data/Rewards.h"

namespace fh {

class Sprite;

enum class PackageCostType { Free, Cash = 2, Ads };
constexpr std::string_view EnumNames(PackageCostType) {
    return "Free Cash=2 Ads=3";
}

/// Only `LifeTime` takes a package off the shelf.
enum class BuyLimitType { None, Daily, Weekly, Monthly, LifeTime };
constexpr std::string_view EnumNames(BuyLimitType) {
    return "None Daily Weekly Monthly LifeTime";
}

/// A `Horizon_3` template has three cards and a `Vertical_2` one two, for this package and those after it.
enum class PackageLayerType { Horizon_1, Horizon_2, Horizon_3, Vertical_2 };
constexpr std::string_view EnumNames(PackageLayerType) {
    return "Horizon_1 Horizon_2 Horizon_3 Vertical_2";
}

/// What a package grants.
struct IapPackageReward {
    static void Describe(Type<IapPackageReward>& type);

    std::vector<CurrencyReward> _currencies;
    std::vector<InvenItemReward> _Items;
};

/// How a package's card looks.
struct IapPackageUISetup {
    static void Describe(Type<IapPackageUISetup>& type);

    /// How many packages the template shows.
    std::size_t CardCount() const;

    /// The template's address.
    std::string _pref;
    PackageLayerType _layerType = PackageLayerType::Horizon_1;
    Ref<Sprite> _mainIcon;
};

/// One offer of the store.
struct IapPackageData {
    static void Describe(Type<IapPackageData>& type);

    /// Saves count purchases by it.
    std::string ID;
    PackageCostType _costType = PackageCostType::Free;
    bool _hideInStore = false;
    /// A translation key.
    std::string _title;
    std::string _descpt;
    float _cost = 0;
    BuyLimitType _buyLimitType = BuyLimitType::None;
    int _buyLimit = 0;
    bool _isSaleOff = false;
    int _saleOffPercen = 0;
    IapPackageReward _reward;
    IapPackageUISetup _uiSetup;
};

} // namespace fh

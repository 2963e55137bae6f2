/*
 * Looks packages up by ID, takes a Cash price out of the save's currencies, and grants what a
 * package holds. A purchase runs from BuyPackageAsync, which settles the price, into
 * ProcessPurchasedPackage, which credits the rewards, records the purchase and then saves and
 * uploads. Both find the package in the same list, which Validate checks for repeated IDs, missing
 * translations and missing assets.
 */
#include "game/features/store/StoreManager.h"

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Sprite.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/persistence/cloud/CloudService.h"
#include "game/progression/InventoryHelper.h"

#include <algorithm>

namespace fh {
namespace {

const RegisterType<StoreManager, ZORBehaviour> kStoreManager("StoreManager");

} // namespace

void StoreManager::Describe(Type<StoreManager>& type) {
    type.Inject("serverTimeUpdated", &StoreManager::serverTimeUpdated);
    type.Inject("_userData", &StoreManager::_userData);
    type.Inject("_invenHelper", &StoreManager::_invenHelper);
    type.Inject("_cloudeService", &StoreManager::_cloudeService);
    type.Field("_pakageDatas", &StoreManager::_pakageDatas);
}

// Searches from the front, so the first package with the ID is the one found. The pointer goes
// into `_pakageDatas` and holds only while that list stays unchanged; an unknown ID gives null.
const IapPackageData* StoreManager::GetPackageConfig(std::string_view id) const {
    const auto found = std::ranges::find(_pakageDatas, id, &IapPackageData::ID);
    return found == _pakageDatas.end() ? nullptr : &*found;
}

Task<std::optional<BuyResult>> StoreManager::BuyPackageAsync(std::string productId) {
    const IapPackageData* package = GetPackageConfig(productId);
    if (!package || package->_costType == PackageCostType::Ads)
        co_return std::nullopt;
    if (package->_costType == PackageCostType::Cash) {
        CurrencyData& purse = _userData->MasterData()._currencyData;
        // A balance equal to the cost is enough: with a cost of 50, a purse of 50 goes down to 0,
        // while 49 fails with nothing taken.
        if (purse.GetCurrencyByType(CurrencyType::Cash).Value() < package->_cost)
            co_return BuyResult::Failed;
        purse.AddCurrency(CurrencyType::Cash, -package->_cost);
    }
    // The charge has changed only the save in memory so far. The save made in this call writes the
    // charge and the grant together.
    ProcessPurchasedPackage(productId);
    co_return BuyResult::Success;
}

void StoreManager::ProcessPurchasedPackage(std::string_view productID) {
    const IapPackageData* package = GetPackageConfig(productID);
    if (!package)
        return Log::Error("The store has no package {}", productID);
    MasterData& save = _userData->MasterData();
    for (const CurrencyReward& reward : package->_reward._currencies) {
        if (reward._type == CurrencyType::No_ads_7day)
            save._noAds7Day_count = 0;
        save._currencyData.AddCurrency(reward._type, static_cast<float>(reward._value));
    }
    for (const InvenItemReward& reward : package->_reward._Items)
        _invenHelper->AddItemCard(reward._itemId, reward._amount, reward._type);
    // The record goes in before the save and the upload, so that both carry the purchase along
    // with its rewards.
    save.PurchaseData.PurchaseedPackage(package->ID, serverTimeUpdated->GetCurrentServerTime());
    _userData->SaveData();
    _cloudeService->UploadSaveGame();
}

void StoreManager::Validate(ContentCheck& check) const {
    for (const IapPackageData& package : _pakageDatas) {
        // The lookup returns the first match, so a second package with the same ID gets a pointer
        // to the first one and fails here.
        check.Require(GetPackageConfig(package.ID) == &package, fmt::format("two packages are called {}", package.ID));
        check.Require(package._costType != PackageCostType::Free || package._buyLimitType == BuyLimitType::LifeTime,
                      fmt::format("the free package {} needs a LifeTime limit", package.ID));
        check.RequireTranslation(package._title);
        if (!package._uiSetup._pref.empty())
            check.RequireAsset<GameObject>(package._uiSetup._pref);
        for (const InvenItemReward& item : package._reward._Items)
            check.RequireAsset<Sprite>(item._itemId + "_icon");
    }
}

} // namespace fh

#include "game/persistence/TransactionHistoryData.h"

#include "game/persistence/NullCheck.h"

namespace fh {

void PurchasedPackageHistory::Describe(Type<PurchasedPackageHistory>& type) {
    type.Field("_totalPurchased", &PurchasedPackageHistory::_totalPurchased);
    type.Field("_purchaseTimes", &PurchasedPackageHistory::_purchaseTimes);
}

void PurchasedPackageHistory::PurchasePackage(DateTime time) {
    _purchaseTimes.push_back(time);
    _totalPurchased.Add(1);
}

void TransactionHistoryData::Describe(Type<TransactionHistoryData>& type) {
    type.Field("IapTransactionHistory", &TransactionHistoryData::IapTransactionHistory);
    type.Field("WatchAdsNumberByLocation", &TransactionHistoryData::WatchAdsNumberByLocation).With(MayBeNull{});
    type.Field("IsPAU", &TransactionHistoryData::IsPAU);
}

void TransactionHistoryData::PurchaseedPackage(const std::string& id, DateTime purchaseTime) {
    GetPurchaseHistoryById(id).PurchasePackage(purchaseTime);
}

} // namespace fh

/*
 * Records shop purchases per package and counts them by day, week or month for a given date.
 * PurchaseedPackage looks up the package's history, which is created on first use, and adds the
 * time there; the counts are worked out from those times on each call.
 */
#include "game/persistence/TransactionHistoryData.h"

#include "game/persistence/NullCheck.h"

#include <algorithm>

namespace fh {

void PurchasedPackageHistory::Describe(Type<PurchasedPackageHistory>& type) {
    type.Field("_totalPurchased", &PurchasedPackageHistory::_totalPurchased);
    type.Field("_purchaseTimes", &PurchasedPackageHistory::_purchaseTimes);
}

// Adds to the list and the total together, so a purchase made here raises both by one.
void PurchasedPackageHistory::PurchasePackage(DateTime time) {
    _purchaseTimes.push_back(time);
    _totalPurchased.Add(1);
}

int PurchasedPackageHistory::GetTotalInDay(DateTime today) const {
    return static_cast<int>(std::ranges::count(_purchaseTimes, today.Day(), &DateTime::Day));
}

int PurchasedPackageHistory::GetTotalInWeek(DateTime today) const {
    // On a Wednesday, day 3 counted from Sunday as 0, a purchase 3 whole days old counts and one 4
    // days old does not.
    return static_cast<int>(std::ranges::count_if(
        _purchaseTimes, [&](DateTime time) { return (today - time).Days() <= today.DayOfWeek(); }));
}

int PurchasedPackageHistory::GetTotalInMonth(DateTime today) const {
    return static_cast<int>(std::ranges::count(_purchaseTimes, today.Month(), &DateTime::Month));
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

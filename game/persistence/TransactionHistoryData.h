#pragma once

#include "engine/core/Type.h"

namespace fh {

/// How often one shop package was taken, and when.
class PurchasedPackageHistory {
public:
    static void Describe(Type<PurchasedPackageHistory>& type);

    PurchasedPackageHistory() = default;
    explicit PurchasedPackageHistory(DateTime time) { PurchasePackage(time); }

    void PurchasePackage(DateTime time);
    const std::vector<DateTime>& PurchaseTimes() const { return _purchaseTimes; }

    /// Purchases on that day of any month.
    int GetTotalInDay(DateTime today) const;
    /// Purchases no more whole days back than the week, which begins on Sunday, is old.
    int GetTotalInWeek(DateTime today) const;
    /// Purchases in that month of any year.
    int GetTotalInMonth(DateTime today) const;
    /// Throws `std::out_of_range` when there was none.
    DateTime GetLastPurchased(DateTime /*today*/) const { return _purchaseTimes.at(_purchaseTimes.size() - 1); }

    Cell<int> _totalPurchased;

private:
    std::vector<DateTime> _purchaseTimes;
};

/// What the player has taken from the shop.
class TransactionHistoryData {
public:
    static void Describe(Type<TransactionHistoryData>& type);

    void PurchaseedPackage(const std::string& id, DateTime purchaseTime);
    /// An empty history is added for a package never taken.
    PurchasedPackageHistory& GetPurchaseHistoryById(const std::string& id) { return IapTransactionHistory[id]; }

    std::optional<OrderedMap<std::string, Cell<int>>> WatchAdsNumberByLocation;
    /// Spares the player interstitial advertisements.
    Cell<bool> IsPAU;

private:
    OrderedMap<std::string, PurchasedPackageHistory> IapTransactionHistory;
};

} // namespace fh

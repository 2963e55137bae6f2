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

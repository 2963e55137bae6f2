#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/store/IapPackageData.h"

namespace fh {

class CloudService;
class InventoryHelper;
class PlayerProfile;
class ServerTimeUpdated;

enum class BuyResult { Success, Failed };

/// Holds the store's packages, and sells them for nothing or for gems.
class StoreManager : public ZORBehaviour {
public:
    static void Describe(Type<StoreManager>& type);

    /// In the order shown.
    const std::vector<IapPackageData>& AllPackages() const { return _pakageDatas; }
    const IapPackageData* GetPackageConfig(std::string_view id) const;

    /// No result for a package that cannot be bought at all.
    Task<std::optional<BuyResult>> BuyPackageAsync(std::string productId);
    /// Grants a package of the catalogue, records the purchase, and saves here and in the cloud.
    void ProcessPurchasedPackage(std::string_view productID);

private:
    void OnDependenciesReady() override { LocalContext().Register<StoreManager>(this); }
    void Validate(ContentCheck& check) const override;

    Ref<ServerTimeUpdated> serverTimeUpdated;
    Ref<PlayerProfile> _userData;
    Ref<InventoryHelper> _invenHelper;
    Ref<CloudService> _cloudeService;
    std::vector<IapPackageData> _pakageDatas;
};

} // namespace fh

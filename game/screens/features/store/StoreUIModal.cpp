/*
 * Fills the store with rows of package cards as soon as the injected manager is ready. The package
 * list drives it: the package that starts a row names the prefab and the number of cards in it,
 * and the packages after it fill the remaining cards in list order. Rows are loaded one at a time,
 * so they stand in the order of the list.
 */
#include "game/screens/features/store/StoreUIModal.h"

#include "engine/assets/Assets.h"
#include "framework/screens/UIModalManager.h"
#include "game/features/store/StoreManager.h"
#include "game/screens/features/store/BaseStorePackageUI.h"

namespace fh {
namespace {

const RegisterType<StoreUIModal, UIModal> kStoreUIModal("StoreUIModal");

} // namespace

void StoreUIModal::Describe(Type<StoreUIModal>& type) {
    type.Inject("_storeMng", &StoreUIModal::_storeMng);
    type.Field("_packageRoot", &StoreUIModal::_packageRoot);
}

Task<> StoreUIModal::OpenMenu() {
    co_await UIModalManager::OpenMenu<StoreUIModal>();
}

void StoreUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    LoadPackage();
}

Task<> StoreUIModal::LoadPackage() {
    const std::vector<IapPackageData>& packages = _storeMng->AllPackages();
    for (std::size_t next = 0; next < packages.size();) {
        if (packages[next]._hideInStore) {
            ++next;
            continue;
        }
        const IapPackageUISetup& setup = packages[next]._uiSetup;
        const Ref<GameObject> source = co_await Assets::LoadAsync<GameObject>(setup._pref);
        const Transform& row = Instantiate(*source, _packageRoot)->GetTransform();
        // This loop moves next on as well, so a prefab with three cards met at index 4 takes
        // packages 4, 5 and 6, and the outer loop resumes at 7.
        for (std::size_t i = 0; i < setup.CardCount(); ++i) {
            const IapPackageData& package = packages.at(next++);
            // A prefab for a single package is itself the card; a larger one has a child for each
            // card.
            GameObject& card = (setup.CardCount() == 1 ? row : row.GetChild(static_cast<int>(i))).GetObject();
            card.SetName("Package_" + package.ID);
            card.GetComponent<BaseStorePackageUI>()->BindData(package);
        }
    }
}

} // namespace fh

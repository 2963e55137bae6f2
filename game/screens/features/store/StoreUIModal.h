#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class StoreManager;

/// The store: a card for each package.
class StoreUIModal : public UIModal, public IFullScreenModal {
public:
    static void Describe(Type<StoreUIModal>& type);
    static Task<> OpenMenu();

    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }

private:
    void OnDependenciesReady() override;
    Task<> LoadPackage();

    Ref<StoreManager> _storeMng;
    Ref<Transform> _packageRoot;
};

} // namespace fh

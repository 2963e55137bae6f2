#pragma once

#include "framework/screens/UIModal.h"
#include "game/progression/InventoryHelper.h"

namespace fh {

class AudioMng;

/// The items whose level rose.
struct UpgradeItemUIData : IScreenData {
    std::vector<InventoryHelper::UpgradedItemData> _data;
};

/// Reveals, one after another, the items that gained levels together.
class UpgradeItemPopupUIModal : public UIModal {
public:
    static void Describe(Type<UpgradeItemPopupUIModal>& type);

    static Task<> OpenMenu(std::shared_ptr<UpgradeItemUIData> data);
    Task<> PopulateDataAsync(ScreenData data) override;

private:
    void OnDependenciesReady() override;
    void LoadData();
    Task<> ShowResults(int totalCount);

    std::shared_ptr<UpgradeItemUIData> _data;
    /// The first child of each of its children holds the icon, the level before and the level after.
    Ref<Transform> _contentRoot;
    Ref<AudioMng> _audio;
    bool _ready = false;
    int _latestReveal = 0;
};

} // namespace fh

/*
 * Lists upgraded items in rows that already exist under the content root, revealing them one by
 * one with a sound. PopulateDataAsync waits for the injected services, then LoadData hides the
 * rows, fills as many as it needs and starts the reveal. The reveal is not awaited, so populating
 * completes while rows are still appearing.
 */
#include "game/screens/home/collections/UpgradeItemPopupUIModal.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIModalManager.h"
#include "game/services/AudioMng.h"

namespace fh {
namespace {

constexpr int kRowIntervalMs = 60;

/// The children of a row's first child.
enum RowPart { kIcon, kLevelBefore, kLevelAfter };

const RegisterType<UpgradeItemPopupUIModal, UIModal> kUpgradeItemPopupUIModal("UpgradeItemPopupUIModal");

void FillRow(const Transform& row, const InventoryHelper::UpgradedItemData& item) {
    const Transform& parts = row.GetChild(0);
    parts.GetChild(kIcon).GetComponent<Image>()->SetSprite(item._icon);
    parts.GetChild(kLevelBefore).GetComponent<Label>()->SetText(std::to_string(item._lvlPre));
    parts.GetChild(kLevelAfter).GetComponent<Label>()->SetText(std::to_string(item._lvlAfter));
}

} // namespace

void UpgradeItemPopupUIModal::Describe(Type<UpgradeItemPopupUIModal>& type) {
    type.Inject("_audio", &UpgradeItemPopupUIModal::_audio);
    type.Field("_contentRoot", &UpgradeItemPopupUIModal::_contentRoot);
}

Task<> UpgradeItemPopupUIModal::OpenMenu(std::shared_ptr<UpgradeItemUIData> data) {
    co_await UIModalManager::OpenPopup<UpgradeItemPopupUIModal>(std::move(data));
}

void UpgradeItemPopupUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    // Lets PopulateDataAsync go on; without it the reveal could reach for the audio service before
    // it is injected.
    _ready = true;
}

Task<> UpgradeItemPopupUIModal::PopulateDataAsync(ScreenData data) {
    co_await WaitUntil([this] { return _ready; });
    _data = std::dynamic_pointer_cast<UpgradeItemUIData>(data);
    if (_data)
        LoadData();
}

void UpgradeItemPopupUIModal::LoadData() {
    for (const Transform* row : _contentRoot->Children())
        row->SetActive(false);
    // Items beyond the available rows are left out: 25 items with 20 rows show the first 20. With
    // fewer items, the spare rows stay hidden.
    const int count = std::min(static_cast<int>(_data->_data.size()), _contentRoot->ChildCount());
    for (int i = 0; i < count; ++i)
        FillRow(_contentRoot->GetChild(i), _data->_data[static_cast<std::size_t>(i)]);
    ShowResults(count);
}

// Three rows start to appear at about 0, 60 and 120 ms. A newer reveal raises _latestReveal, which
// ends the older loop at its next check, so two loops do not go on showing rows together.
Task<> UpgradeItemPopupUIModal::ShowResults(int totalCount) {
    const int reveal = ++_latestReveal;
    for (int i = 0; i < totalCount && reveal == _latestReveal; ++i) {
        _contentRoot->GetChild(i).SetActive(true);
        _audio->PlayUISound(UISound::CashSound);
        co_await Delay(kRowIntervalMs, Clock::Real);
    }
}

} // namespace fh

/*
 * Lists the rewards of a bought package, one cell of a prepared grid for each. The cells are
 * reused, so all of them are hidden before those needed are filled and shown.
 */
#include "game/screens/features/store/IapRewarUIModal.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"

namespace fh {
namespace {

const RegisterType<IapRewarUIModal, UIModal> kIapRewarUIModal("IapRewarUIModal");

} // namespace

void IapRewarUIModal::Describe(Type<IapRewarUIModal>& type) {
    type.Field("_root", &IapRewarUIModal::_root);
    type.Field("_plainFrame", &IapRewarUIModal::_plainFrame);
}

void IapRewarUIModal::OpenMenu(std::shared_ptr<IapRewardUIData> data) {
    UIModalManager::OpenPopup<IapRewarUIModal>(std::move(data));
}

Task<> IapRewarUIModal::PopulateDataAsync(ScreenData data) {
    for (const Transform* cell : _root->Children())
        cell->SetActive(false);
    const auto granted = std::dynamic_pointer_cast<IapRewardUIData>(data);
    // Missing data, or data of another type, leaves every cell hidden.
    if (!granted)
        return {};
    int index = 0;
    for (const RewardItemData& reward : granted->_rewards) {
        // `_root` must have a child for each reward, as the index is not checked.
        const Transform& cell = _root->GetChild(index++);
        // Items bring the frame of their rarity; a currency has none and gets the plain one.
        cell.GetComponent<Image>()->SetSprite(reward._bg ? reward._bg : _plainFrame);
        cell.GetChild(0).GetComponent<Image>()->SetSprite(reward._icon);
        cell.GetChild(1).GetComponent<Label>()->SetText(BigString::ToUIString(reward._value));
        cell.SetActive(true);
    }
    return {};
}

} // namespace fh

/*
 * Shows one text in a popup. OpenMenu moves the text into shared screen data, and
 * PopulateDataAsync casts it back to fill the label.
 */
#include "game/screens/features/notices/GeneralNotiPopupUIModal.h"

#include "engine/ui/Label.h"
#include "framework/screens/UIModalManager.h"

namespace fh {

namespace {
const RegisterType<GeneralNotiPopupUIModal, UIModal> kGeneralNotiPopupUIModal("GeneralNotiPopupUIModal");
}

void GeneralNotiPopupUIModal::Describe(Type<GeneralNotiPopupUIModal>& type) {
    type.Field("_text", &GeneralNotiPopupUIModal::_text);
}

Task<> GeneralNotiPopupUIModal::OpenMenu(GeneralPopupData data) {
    co_await UIModalManager::OpenPopup<GeneralNotiPopupUIModal>(std::make_shared<GeneralPopupData>(std::move(data)));
}

Task<> GeneralNotiPopupUIModal::PopulateDataAsync(ScreenData data) {
    // Data of another type, or none, casts to null and leaves the label alone.
    if (const auto notice = std::dynamic_pointer_cast<GeneralPopupData>(data))
        _text->SetText(notice->_text);
    return {};
}

} // namespace fh

#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Label;

/// What a notice says.
struct GeneralPopupData : IScreenData {
    explicit GeneralPopupData(std::string text = {}) : _text(std::move(text)) {}

    std::string _text;
};

/// A popup that tells the player one thing.
class GeneralNotiPopupUIModal : public UIModal {
public:
    static void Describe(Type<GeneralNotiPopupUIModal>& type);

    static Task<> OpenMenu(GeneralPopupData data);

    Task<> PopulateDataAsync(ScreenData data) override;

private:
    Ref<Label> _text;
};

} // namespace fh

/*
 * Declares a full-screen modal that ignores its screen data and holds the injected 3D stage for
 * use on hiding.
 */
#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Character3DShow;

/// The dragons' screen.
class DragonUIModal : public UIModal, public IFullScreenModal {
public:
    static void Describe(Type<DragonUIModal>& type);

    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }
    Task<> OnHide() override;

private:
    Ref<Character3DShow> _charShow;
};

} // namespace fh

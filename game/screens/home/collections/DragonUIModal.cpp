/*
 * Switches the shared 3D stage off when the dragons' screen hides, without waiting for it, and
 * then leaves the hiding to the base class.
 */
#include "game/screens/home/collections/DragonUIModal.h"

#include "game/screens/home/collections/Character3DShow.h"

namespace fh {
namespace {

const RegisterType<DragonUIModal, UIModal> kDragonUIModal("DragonUIModal");

} // namespace

void DragonUIModal::Describe(Type<DragonUIModal>& type) {
    type.Inject("_charShow", &DragonUIModal::_charShow);
}

Task<> DragonUIModal::OnHide() {
    _charShow->OnReceiveData(Character3DShow::kOff);
    return UIModal::OnHide();
}

} // namespace fh

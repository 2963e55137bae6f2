/*
 * Ties the button's click to closing the top modal at the start, and drops the click handlers on
 * destruction.
 */
#include "game/screens/widgets/ButtonCloseMe.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"

namespace fh {

namespace {
const RegisterType<ButtonCloseMe, ZORBehaviour> kButtonCloseMe("ButtonCloseMe");
}

void ButtonCloseMe::ZORStart() {
    closeButton = GetComponent<Button>();
    closeButton->onClick.Add(this, [] { UIModalManager::CloseTop(); });
}

void ButtonCloseMe::ZOROnDestroy() {
    // The button is still unset if the object goes before ZORStart has run.
    if (closeButton)
        closeButton->onClick.Clear();
}

} // namespace fh

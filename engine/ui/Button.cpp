/*
 * Makes a pointer click and a call of `Click` notify alike and in one order: the shared signal,
 * the bound calls, then `onClick`.
 */
#include "engine/ui/Button.h"

namespace fh {

namespace {
const RegisterType<Button, Selectable> kButton("Button");
}

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::_calls);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    if (!CanInteract())
        return;
    AnyClicked().Invoke(this);
    for (const MethodCall& call : _calls)
        call.Invoke();
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

} // namespace fh

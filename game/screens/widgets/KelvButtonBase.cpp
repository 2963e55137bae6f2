/*
 * Keeps the notification image, the text colour and the button's interactability in step with one
 * flag, which is remembered so that Start can apply it to the button it finds.
 */
#include "game/screens/widgets/KelvButtonBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fh {

namespace {
const RegisterType<KelvButtonBase, Component> kKelvButtonBase("KelvButtonBase");
}

void KelvButtonBase::Describe(Type<KelvButtonBase>& type) {
    type.Field("_noti", &KelvButtonBase::_noti);
    type.Field("_text", &KelvButtonBase::_text);
    type.Field("_activeColor", &KelvButtonBase::_activeColor);
    type.Field("_deactiveColor", &KelvButtonBase::_deactiveColor);
    type.Field("_btn", &KelvButtonBase::_btn);
    type.Field("_enable", &KelvButtonBase::_enable);
}

void KelvButtonBase::SetActive(bool active) {
    if (_noti)
        _noti->SetActive(active);
    if (_text)
        _text->SetColor(active ? _activeColor : _deactiveColor);
    // Stored even without a button: after SetActive(false) before Start, Start finds the flag
    // false and makes the button uninteractable.
    _enable = active;
    if (_btn)
        _btn->SetInteractable(active);
}

void KelvButtonBase::Start() {
    _btn = GetComponent<Button>();
    _btn->SetInteractable(_enable);
}

} // namespace fh

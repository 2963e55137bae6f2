/*
 * Turns a drag into a stick value, which Tilt both stores in a PlayerInput, where Read finds it by
 * action name, and shows on the knob.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Screen.h"

namespace fh {

namespace {

const RegisterType<PlayerInput, Component> kPlayerInput("PlayerInput");
const RegisterType<Joystick, Component> kJoystick("Joystick");

} // namespace

Vec2 PlayerInput::Read(const std::string& action) const {
    const Vec2* value = _actions.Find(action);
    return value ? *value : Vec2(0);
}

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("input", &Joystick::_input);
    type.Field("action", &Joystick::_action);
    type.Field("knob", &Joystick::_knob);
    type.Field("range", &Joystick::_range);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // At 2 pixels per unit and a range of 100, a drag of 100 pixels gives 0.5; 300 pixels give
    // 1.5, which the next line scales back to 1.
    const Vec2 pull = (event.position - event.pressPosition) / Screen::PixelsPerUnit() / _range;
    Tilt(pull / std::max(glm::length(pull), 1.0f));
}

void Joystick::Tilt(Vec2 value) {
    if (_input)
        _input->Write(_action, value);
    if (_knob)
        _knob->SetAnchoredPosition(value * _range);
}

} // namespace fh

#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace fh {

/// The present values of a player's two-dimensional actions, by name.
class PlayerInput : public Component {
public:
    /// Zero for an action that nothing drives.
    Vec2 Read(const std::string& action) const;
    void Write(const std::string& action, Vec2 value) { _actions[action] = value; }

private:
    OrderedMap<std::string, Vec2> _actions;
};

/// An on-screen stick. While it is dragged it drives an action, with a value no longer than 1.
class Joystick : public Component, public IDragHandler {
public:
    static void Describe(Type<Joystick>& type);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Tilt(Vec2(0)); }
    void OnDisable() override { Tilt(Vec2(0)); }

private:
    void Tilt(Vec2 value);

    Ref<PlayerInput> _input;
    std::string _action = "Move";
    Ref<RectTransform> _knob;
    /// How far the knob travels, in canvas units.
    float _range = 100;
};

} // namespace fh

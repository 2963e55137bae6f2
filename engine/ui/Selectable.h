#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace fh {

/// How a control answers a press.
enum class Transition { None, Dip };
constexpr std::string_view EnumNames(Transition) {
    return "None Dip";
}

/// The base of the controls: it can be made unavailable, and dips while pressed.
class Selectable : public Component, public IPointerHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Told of every control that a player works, before its own listeners: the place to play a click.
    static Signal<Ref<Selectable>>& AnyClicked();

    /// Its own switch, whatever the canvas groups above it say.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether a press would work it now.
    bool CanInteract() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    /// Whether it asks for no click sound, because what it does has its own.
    bool IsSilent() const { return _silent; }

    /// Ends a dip at once, at rest: for whoever places or scales the control itself, since a dip under way takes
    /// the scale it finds for its own.
    void SettleDip();

    void OnLoaded() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // These are sent whether or not it is interactable.
    Signal<> onPointerDown;
    Signal<> onPointerUp;
    Signal<> onPointerExit;

private:
    void ShowAvailability();
    void DipTo(float scale);
    void AdvanceDip();
    void ApplyDip(float scale);

    bool _interactable = true;
    bool _silent = false;
    Transition _transition = Transition::Dip;
    /// Shown only while it is not interactable: the grey face.
    Ref<GameObject> _whenUnavailable;
    float _dip = 1;
    float _dipGoal = 1;
    Vec2 _dipShift{0};
    ScopedSubscription _dipTimer;
};

} // namespace fh

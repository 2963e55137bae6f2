#pragma once

#include "engine/ui/Selectable.h"

namespace fh {

class Toggle;

/// Keeps at most one of its toggles on. The old one reports its off before the new one reports its on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// The toggle that is on, or none.
    Ref<Toggle> Current() const { return _current; }
    void SetAllOff();

private:
    friend class Toggle;

    Ref<Toggle> _current;
    /// Whether a click switches off the toggle that is on; otherwise it stays on and reports that again.
    bool _allowSwitchOff = false;
};

/// A control that is on or off. Activating or deactivating it reports nothing.
class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Reports only a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ref<ToggleGroup> GetGroup() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnLoaded() override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;

private:
    void Change(bool on, bool notify);
    void TakeOverGroup();
    void Report();
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    /// Objects that are active only in that state: a tick, a lit face, a tab's page.
    std::vector<Ref<GameObject>> _whenOn;
    std::vector<Ref<GameObject>> _whenOff;
    std::vector<MethodCall> _onCalls;
    std::vector<MethodCall> _offCalls;
};

} // namespace fh

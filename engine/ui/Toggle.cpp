/*
 * Switches a toggle on or off, keeps its group to one choice, and shows the state by activating
 * objects. Changes after loading pass through Change, which settles the group before showing and
 * reporting. Listeners run in the middle of this and may switch toggles themselves, so state is
 * stored before anyone is told.
 */
#include "engine/ui/Toggle.h"

namespace fh {

namespace {

const RegisterType<ToggleGroup, Component> kToggleGroup("ToggleGroup");
const RegisterType<Toggle, Selectable> kToggle("Toggle");

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

} // namespace

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
    type.Method("SetAllOff", &ToggleGroup::SetAllOff);
}

void ToggleGroup::SetAllOff() {
    if (_current)
        _current->SetIsOn(false);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::_isOn);
    type.Field("group", &Toggle::_group);
    type.Field("whenOn", &Toggle::_whenOn);
    type.Field("whenOff", &Toggle::_whenOff);
    type.Field("onTurnedOn", &Toggle::_onCalls);
    type.Field("onTurnedOff", &Toggle::_offCalls);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    Change(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Change(on, false);
}

// Leaving a group keeps the toggle's state. Joining one while on switches off the toggle that was
// on there.
void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group && _group->_current.Get() == this)
        _group->_current = nullptr;
    _group = group;
    if (_isOn)
        TakeOverGroup();
}

// Writes the state directly, so settling which toggle is on at load reports nothing.
void Toggle::OnLoaded() {
    Selectable::OnLoaded();
    if (_isOn && _group) {
        // Of several that are authored or cloned as on, the first wins.
        if (_group->_current && _group->_current.Get() != this)
            _isOn = false;
        else
            _group->_current = this;
    }
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!CanInteract())
        return;
    AnyClicked().Invoke(this);
    if (_isOn && _group && !_group->_allowSwitchOff)
        Report();
    else
        SetIsOn(!_isOn);
}

void Toggle::Change(bool on, bool notify) {
    if (_isOn == on)
        return;
    // Stored before the group is touched, so a nested call asking for the same state returns at
    // once.
    _isOn = on;
    if (on)
        TakeOverGroup();
    else if (_group && _group->_current.Get() == this)
        _group->_current = nullptr;
    // A listener of the toggle that went off may have chosen yet another.
    if (_isOn != on)
        return;
    ShowState();
    if (notify)
        Report();
}

void Toggle::TakeOverGroup() {
    if (!_group)
        return;
    // The group points at the new toggle before the old one goes off, so the old one does not
    // clear the entry. The old one reports its off even when the new one was set without
    // notifying.
    const Ref<Toggle> previous = std::exchange(_group->_current, this);
    if (previous && previous.Get() != this)
        previous->SetIsOn(false);
}

void Toggle::Report() {
    // Kept aside because a call may switch the toggle; the signal then still matches the list that
    // was run.
    const bool on = _isOn;
    for (const MethodCall& call : on ? _onCalls : _offCalls)
        call.Invoke();
    onValueChanged.Invoke(on);
}

// Deactivates first, so an object in both lists ends up active.
void Toggle::ShowState() {
    SetAllActive(_isOn ? _whenOff : _whenOn, false);
    SetAllActive(_isOn ? _whenOn : _whenOff, true);
}

} // namespace fh

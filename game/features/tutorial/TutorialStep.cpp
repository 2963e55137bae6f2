/*
 * Runs one step: it waits, finds its elements, shows the chat, hand and highlight, and clears them
 * again when it completes. Events that come while the elements are being looked up are remembered
 * and applied after Setup. A highlighted element is moved onto the manager's focus layer while a
 * placeholder keeps its slot, and goes back on completion. A periodic check passes over a step
 * that can no longer be completed, so the chapter does not stall.
 */
#include "game/features/tutorial/TutorialStep.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/features/tutorial/TutorialObject.h"
#include "game/features/tutorial/TutorialWidgets.h"

namespace fh {
namespace {

constexpr float kStuckCheckSeconds = 0.5f;

void EnableLayout(const Transform& parent, bool enabled) {
    // A parent without a layout group needs nothing done.
    if (const Ref<LayoutGroup> group = parent.GetComponent<LayoutGroup>())
        group->SetEnabled(enabled);
}

/// A lifted control is placed by hand: a dip under way would take the placed scale for its resting one.
void SettleDip(const Transform& control) {
    if (const Ref<Selectable> selectable = control.GetComponent<Selectable>())
        selectable->SettleDip();
}

} // namespace

void TutorialStep::Init(TutorialMng& manager, const StepData& data, std::function<void()> completed) {
    _tutMng = &manager;
    _data = data;
    _completeCB = std::move(completed);
}

Task<> TutorialStep::TurnedOn() {
    if (_data._delayStart > 0)
        co_await TutorialDelay(_data._delayStart);
    co_await Setup();
    // Applies what OnEvent remembered during Setup, the start before the completion.
    if (_data._startType == StartType::Auto || _startIsDue)
        Active();
    if (_completionIsDue)
        Completed();
}

Task<> TutorialStep::Setup() {
    if (!_data._targetObject.empty())
        _targetObject = co_await _tutMng->FindTutorialArrowTarget(_data._targetObject);
    if (!_data._highlightObject.empty())
        _highlightObject = co_await _tutMng->FindTutorialArrowTarget(_data._highlightObject);
    if (_highlightObject) {
        // Parent and index are noted while the element is still in its own place; the placeholder
        // and the return both need them.
        _highlightParent = _highlightObject->GetTransform().GetParent();
        _highlightIndex = _highlightObject->GetTransform().GetSiblingIndex();
    }
    // Set last: until then OnEvent only remembers, because the elements may not have been found
    // yet.
    _isSetUp = true;
}

void TutorialStep::Active() {
    _actived = true;
    // A step that cannot be completed shows nothing, and the check below passes it over straight
    // away.
    if (CanBeCompleted()) {
        ShowChat(true);
        PointAtTarget();
        LiftHighlight();
        if (_data.isShowBlockBG)
            _tutMng->ActiveBg(true);
    }
    GiveUpWhenStuck();
}

void TutorialStep::Completed() {
    // A click, an event and the stuck check can all end the step; only the first to get here runs
    // the rest.
    if (std::exchange(_completed, true))
        return;
    ShowChat(false);
    _buttonClickDis.Dispose();
    _click.Dispose();
    _toggle.Dispose();
    _tutMng->ActiveHand(false, nullptr, 0);
    ReturnHighlight();
    _tutMng->ActiveBg(false);
    // Called last, because it may turn on the next step, which shares the overlay: clearing up
    // afterwards would hide what that step had just shown.
    _completeCB();
}

void TutorialStep::OnEvent(StartType starts, CompleteType completes, int value) {
    const bool startsNow = !_actived && _data._startType == starts && _data._startValue == value;
    const bool completesNow = _data._completeType == completes && _data._completeValue == value;
    if (!_isSetUp) {
        _startIsDue |= startsNow;
        // A completion is kept only if the start has come too. For a step that starts on quest 3
        // opening and ends on it becoming claimable, both events may arrive during Setup, in that
        // order.
        _completionIsDue |= _startIsDue && completesNow;
        return;
    }
    if (startsNow)
        Active();
    // Comes after the start, so that one event can both activate the step and complete it.
    if (completesNow)
        CompleteOn(completes);
}

void TutorialStep::CompleteOn(CompleteType type) {
    if (_actived && _data._completeType == type)
        Completed();
}

void TutorialStep::ShowChat(bool shown) const {
    // A step without a chat leaves the chat alone, when it begins and when it ends.
    if (_data._isShowChat)
        _tutMng->ShowChat(shown, _data.overidePosition, _data._charPos, _data._chatContent, _data.isShowOk,
                          _data.CharacterTurn);
}

void TutorialStep::PointAtTarget() {
    if (!_targetObject)
        return;
    // An element may carry more than one of these controls. Each subscription has a handle of its
    // own, and Completed disposes of all three.
    if (const Ref<Button> button = _targetObject->GetComponent<Button>())
        _click = button->onClick.Add(this, [this] { OntartGetClick(); });
    if (const Ref<HoldControl> hold = _targetObject->GetComponent<HoldControl>())
        _buttonClickDis = hold->OnHold().Add(this, [this] { OntartGetClick(); });
    if (const Ref<Toggle> toggle = _targetObject->GetComponent<Toggle>())
        _toggle = toggle->onValueChanged.Add(this, [this](bool isOn) { OntartGetSlected(isOn); });
    _tutMng->ActiveHand(true, _targetObject->objectRect, _data._handRotate);
}

void TutorialStep::LiftHighlight() {
    // A hidden highlight stays where it is, and ReturnHighlight then has nothing to undo.
    _isLifted = _highlightObject && _highlightObject->IsActiveInHierarchy();
    if (!_isLifted)
        return;
    // Switched off so that the layout does not rearrange the siblings when the element leaves.
    EnableLayout(*_highlightParent, false);
    RectTransform& element = *_highlightObject->objectRect;
    SettleDip(element);
    // Read before the element is moved, as placing it over the focus layer overwrites its anchors,
    // position and size.
    _restingAnchorMin = element.GetAnchorMin();
    _restingAnchorMax = element.GetAnchorMax();
    _restingPosition = element.GetAnchoredPosition();
    _restingSize = element.GetSizeDelta();
    _restingScale = element.GetLocalScale();
    // The placeholder copies the element's slot and rect, so its world rect keeps telling where
    // the element would be.
    _restingPlace = GameObject::CreateRect(element.GetObject().GetName() + "Place", _highlightParent);
    RectTransform& place = _restingPlace->GetRectTransform();
    place.SetSiblingIndex(_highlightIndex);
    place.SetAnchors(_restingAnchorMin, _restingAnchorMax);
    place.SetPivot(element.GetPivot());
    place.SetAnchoredPosition(_restingPosition);
    place.SetSizeDelta(_restingSize);
    place.SetLocalScale(_restingScale);
    element.SetParent(_tutMng->GetFocus());
    FollowRestingPlace();
}

Task<> TutorialStep::FollowRestingPlace() {
    // The window may be resized, or the parent laid out again, while the element is lifted.
    while (_isLifted && !_completed && _highlightObject && _restingPlace) {
        PlaceOverRestingPlace();
        co_await NextFrame();
    }
}

void TutorialStep::PlaceOverRestingPlace() const {
    RectTransform& element = *_highlightObject->objectRect;
    const RectTransform& place = _restingPlace->GetRectTransform();
    const Rect area = place.GetWorldRect();
    const Rect focus = _tutMng->GetFocus()->GetObject().GetRectTransform().GetWorldRect();
    // With both anchors at the lower left corner, the size delta is the size itself and the
    // position counts from that corner of the focus layer.
    element.SetAnchors(Vec2(0), Vec2(0));
    element.SetSizeDelta(place.GetSize());
    // For an area from (300, 200) sized (100, 40), a pivot of (0.5, 0.5) and a focus corner at
    // (20, 10), the position is (300 + 50 - 20, 200 + 20 - 10), or (330, 210).
    element.SetAnchoredPosition(area.min + area.Size() * element.GetPivot() - focus.min);
}

void TutorialStep::ReturnHighlight() {
    // Nothing is put back if the element was not lifted, or if it or its parent has gone in the
    // meantime.
    if (!_isLifted || !_highlightObject || !_highlightParent)
        return;
    EnableLayout(*_highlightParent, true);
    if (_restingPlace) {
        // Out of the layout at once; the object goes at the end of the frame.
        _restingPlace->SetActive(false);
        Destroy(std::exchange(_restingPlace, nullptr));
    }
    RectTransform& element = *_highlightObject->objectRect;
    SettleDip(element);
    element.SetParent(_highlightParent, false);
    // Puts the element back in its old slot among its siblings; reparenting alone does not restore
    // that order.
    element.SetSiblingIndex(_highlightIndex);
    element.SetAnchors(_restingAnchorMin, _restingAnchorMax);
    element.SetAnchoredPosition(_restingPosition);
    element.SetSizeDelta(_restingSize);
    element.SetLocalScale(_restingScale);
}

bool TutorialStep::CanBeCompleted() const {
    if (_data._completeType == CompleteType::Click_On_Target)
        return CanClickTarget();
    // Steps of type None or Delay have no event to wait for. The other types are taken to be
    // completable, as their event may still come.
    return _data._completeType != CompleteType::None && _data._completeType != CompleteType::Delay;
}

bool TutorialStep::CanClickTarget() const {
    if (!_targetObject || !_targetObject->IsActiveInHierarchy())
        return false;
    // A lifted element stays in sight when its screen has closed.
    if (_isLifted && (!_highlightParent || !_highlightParent->IsActiveInHierarchy()))
        return false;
    // A target without a Selectable, or with one that is switched off, counts as not clickable.
    const Ref<Selectable> control = _targetObject->GetComponent<Selectable>();
    return control && control->IsInteractable();
}

Task<> TutorialStep::GiveUpWhenStuck() {
    // The first check is immediate and later ones come every half second, so a step whose target
    // closes or stops being interactable is passed over about that soon.
    while (!_completed && CanBeCompleted())
        co_await TutorialDelay(kStuckCheckSeconds);
    // The loop also ends when the step was completed normally, which needs no warning.
    if (_completed)
        co_return;
    Log::Warning("Nothing can complete the tutorial step for \"{}\": it is passed over", _data._targetObject);
    Completed();
}

} // namespace fh

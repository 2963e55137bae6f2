/*
 * Turns raw pointer and keyboard input into calls on the handlers of interface objects. Each input
 * function tells the listener at once and queues the event; `Deliver` plays the queue in the input
 * phase of the frame, then looks whether the pressed control has been left. One press is followed
 * at a time, in `state.press`: it begins with a raycast, may become a drag once it wanders far
 * enough, and ends with an up, to which a click may be added. Text and keys go to the handler in
 * focus.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

#include <ranges>

namespace fh {

namespace {

/// Canvas units that a press may wander and still be a tap.
constexpr float kDragThreshold = 22;

/// A press, from down to up.
struct Press {
    // In screen points, as is `State::position`; the threshold is scaled to match.
    Vec2 start{0};
    // The object struck, which may lie inside `target`. The search for a drag handler starts here.
    Ref<GameObject> hit;
    /// Who was told of the down and is owed the up.
    Ref<GameObject> target;
    Ref<IDragHandler> dragged;
    // Never goes back to false, so `BeginDrag` is tried once in a press.
    bool wandered = false;
    bool exited = false;
};

struct State {
    std::vector<std::function<void()>> queue;
    Cell<bool> enabled{true};
    Vec2 position{0};
    std::optional<Press> press;
    Ref<ITextHandler> focus;
    std::function<void(const InputCall&)> listener;
};

State state;

template <class Handler>
bool IsRunning(const Ref<Handler>& handler) {
    // Handlers are interfaces, so the state is asked of the component behind them.
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

/// The first running handler, from `start` upward, that `accepts`.
template <class Handler, class Accepts>
Ref<Handler> FindAbove(Ref<GameObject> start, Accepts accepts) {
    for (Ref<Transform> at = start ? &start->GetTransform() : nullptr; at; at = at->GetParent()) {
        for (const Ref<Handler>& handler : at->GetComponents<Handler>()) {
            if (IsRunning(handler) && accepts(*handler))
                return handler;
        }
    }
    return nullptr;
}

void Send(Ref<GameObject> target, void (IPointerHandler::*message)(const PointerEvent&), const Press& press) {
    if (!target)
        return;
    const PointerEvent event{state.position, press.start};
    // One that was switched off while pressed must still learn that the press is over.
    const bool ends = message == &IPointerHandler::OnPointerUp || message == &IPointerHandler::OnPointerExit;
    for (const Ref<IPointerHandler>& handler : target->GetComponents<IPointerHandler>()) {
        if (IsRunning(handler) || (handler && ends))
            Guarded([&] { (*handler.*message)(event); });
    }
}

bool IsOver(Ref<GameObject> target) {
    // Compares press targets, not the objects hit, so any part of the control counts as the
    // control.
    return target && EventSystem::PressTarget(EventSystem::Raycast(state.position)) == target;
}

void EndPress(bool mayClick) {
    if (!state.press)
        return;
    // The press is taken out of the state before handlers run, so one that calls
    // `SetEnabled(false)` finds nothing left to end.
    const Press press = *std::exchange(state.press, std::nullopt);
    // A control that dipped away from under a still finger is clicked all the same.
    const bool clicked = mayClick && !press.dragged && ((!press.wandered && !press.exited) || IsOver(press.target));
    Send(press.target, &IPointerHandler::OnPointerUp, press);
    if (clicked)
        Send(press.target, &IPointerHandler::OnPointerClick, press);
    if (press.dragged)
        press.dragged->OnEndDrag({state.position, press.start});
}

void BeginPress(Vec2 position) {
    // A second down without an up between ends the first press without a click.
    EndPress(false);
    state.position = position;
    Press press{.start = position, .hit = EventSystem::Raycast(position)};
    press.target = EventSystem::PressTarget(press.hit);
    if (state.focus && &state.focus.As<Component>()->GetObject() != press.target.Get())
        EventSystem::SetFocus(nullptr);
    // Answering false each time keeps the search going, so every running drag handler above the
    // hit is told.
    FindAbove<IDragHandler>(press.hit, [](IDragHandler& handler) {
        handler.OnDragPossible();
        return false;
    });
    // Stored before the down is sent, so that handlers already see the press through
    // `IsPointerDown`.
    state.press = press;
    Send(press.target, &IPointerHandler::OnPointerDown, press);
}

void BeginDrag(Press& press) {
    const Vec2 direction = state.position - press.start;
    press.dragged =
        FindAbove<IDragHandler>(press.hit, [&](IDragHandler& handler) { return handler.TakesDrag(direction); });
    if (!press.dragged)
        return;
    press.dragged->OnBeginDrag({state.position, press.start});
    // When another object takes the drag, such as a list around a pressed button, the target gets
    // its up now. Emptying `target` keeps `EndPress` from sending a second one.
    if (&press.dragged.As<Component>()->GetObject() != press.target.Get())
        Send(std::exchange(press.target, nullptr), &IPointerHandler::OnPointerUp, press);
}

void Move(Vec2 position) {
    state.position = position;
    if (!state.press)
        return;
    // At 2 pixels to the unit, the pointer must go more than 44 pixels.
    if (!state.press->wandered &&
        glm::distance(position, state.press->start) > kDragThreshold * Screen::PixelsPerUnit()) {
        state.press->wandered = true;
        BeginDrag(*state.press);
    }
    // Asked again because `OnBeginDrag` may have ended the press.
    if (state.press && IsRunning(state.press->dragged))
        state.press->dragged->OnDrag({position, state.press->start});
}

/// Whether something that is drawn over the pressed graphic, and is no part of its control, now takes the pointer.
bool IsCovered(const Press& press) {
    const Vec2 point = Screen::ToCanvas(state.position);
    const std::vector<VisibleGraphic> graphics = CanvasWalk::OnScreen();
    for (const VisibleGraphic& entry : graphics | std::views::reverse) {
        GameObject& object = entry.graphic->GetObject();
        // Reached from the front before anything that is hit, so nothing covers the control. Its
        // own graphic need not be under the pointer, which allows for a control that moves while
        // pressed.
        if (object.GetTransform().IsChildOf(press.target->GetTransform()))
            return false;
        if (entry.IsHit(point))
            return true;
    }
    // No graphic of the control is listed any more, as when it was switched off.
    return true;
}

void NoticeExit() {
    if (!state.press || state.press->exited || !state.press->target)
        return;
    // Until the press wanders, only being covered counts as leaving; after that the pointer must
    // be over the control itself.
    if (state.press->wandered ? IsOver(state.press->target) : !IsCovered(*state.press))
        return;
    state.press->exited = true;
    Send(state.press->target, &IPointerHandler::OnPointerExit, *state.press);
}

void Queue(std::function<void()> event) {
    state.queue.push_back(std::move(event));
}

void Tell(const InputCall& call) {
    if (state.listener)
        Guarded([&] { state.listener(call); });
}

void Deliver() {
    // The queue is emptied first, so events that handlers add wait for the next delivery.
    // `enabled` is read for each event, so one that switches input off drops those after it.
    for (const auto& event : std::exchange(state.queue, {})) {
        if (state.enabled.Value())
            Guarded(event);
    }
    NoticeExit();
}

const RegisterSystem kSystem(FramePhase::Input, &Deliver);
// Drops the listener too, along with the queue, the press and the focus.
const OnReset kReset([] { state = {}; });

} // namespace

namespace EventSystem {

void PointerDown(Vec2 position) {
    Tell({.kind = InputCall::Kind::Down, .position = position});
    Queue([position] { BeginPress(position); });
}

void PointerMove(Vec2 position) {
    Tell({.kind = InputCall::Kind::Move, .position = position});
    Queue([position] { Move(position); });
}

void PointerUp(Vec2 position) {
    Tell({.kind = InputCall::Kind::Up, .position = position});
    Queue([position] {
        // The last stretch counts as a move, so a press that jumps far between down and up is
        // still a drag. The exit is looked for here because `Deliver` does so only after the whole
        // queue.
        Move(position);
        NoticeExit();
        EndPress(true);
    });
}

void PointerCancel() {
    Tell({.kind = InputCall::Kind::Cancel});
    // The target still gets its up and a drag its end, but there is no click.
    Queue([] { EndPress(false); });
}

void Wheel(Vec2 position, float notches) {
    Tell({.kind = InputCall::Kind::Wheel, .position = position, .notches = notches});
    Queue([=] {
        // The search stops at the first handler whose `OnWheel` answers true; the others pass the
        // wheel on upward.
        FindAbove<IDragHandler>(Raycast(position), [=](IDragHandler& handler) { return handler.OnWheel(notches); });
    });
}

void TypeText(std::string utf8) {
    Tell({.kind = InputCall::Kind::Text, .text = utf8});
    Queue([utf8 = std::move(utf8)] {
        // The focus is read on delivery, so a press queued earlier may have moved it.
        if (state.focus)
            state.focus->OnText(utf8);
    });
}

void PressKey(EditKey key) {
    Tell({.kind = InputCall::Kind::Key, .key = key});
    Queue([key] {
        if (state.focus)
            state.focus->OnKey(key);
    });
}

void SetEnabled(bool enabled) {
    if (!enabled)
        EndPress(false);
    state.enabled.Set(enabled);
}

const Cell<bool>& Enabled() {
    return state.enabled;
}

Vec2 PointerPosition() {
    return state.position;
}

bool IsPointerDown() {
    return state.press.has_value();
}

Vec2 ToLocal(const Transform& space, Vec2 position) {
    return Vec2(space.InverseTransformPoint(Vec3(Screen::ToCanvas(position), 0)));
}

std::vector<Ref<GameObject>> RaycastAll(Vec2 position) {
    const Vec2 point = Screen::ToCanvas(position);
    // The walk lists back to front, so it is read in reverse to put the foremost hit first. An
    // object with several graphics may appear more than once.
    const std::vector<VisibleGraphic> graphics = CanvasWalk::OnScreen();
    std::vector<Ref<GameObject>> hits;
    for (const VisibleGraphic& entry : graphics | std::views::reverse) {
        if (entry.IsHit(point))
            hits.emplace_back(&entry.graphic->GetObject());
    }
    return hits;
}

Ref<GameObject> Raycast(Vec2 position) {
    const std::vector<Ref<GameObject>> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front();
}

Ref<GameObject> PressTarget(Ref<GameObject> hit) {
    const auto handler = FindAbove<IPointerHandler>(hit, [](IPointerHandler& found) { return found.TakesPresses(); });
    return handler ? &handler.As<Component>()->GetObject() : nullptr;
}

void SetFocus(Ref<ITextHandler> handler) {
    // The new focus is in place before the old handler hears of its loss. Setting the same handler
    // again tells it nothing.
    const Ref<ITextHandler> previous = std::exchange(state.focus, handler);
    if (previous && previous != handler)
        previous->OnFocusLost();
}

bool WantsText() {
    return static_cast<bool>(state.focus);
}

void Listen(std::function<void(const InputCall&)> listener) {
    // There is one listener at a time: a new one replaces the last, and an empty function ends the
    // listening.
    state.listener = std::move(listener);
}

} // namespace EventSystem

} // namespace fh

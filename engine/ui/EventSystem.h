#pragma once

#include "engine/core/Cell.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace fh {

class GameObject;
class Transform;

/// One call of the input functions of `EventSystem`, as a recorder hears it.
struct InputCall {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Text, Key };

    Kind kind = Kind::Down;
    Vec2 position{0};
    float notches = 0;
    std::string text;
    EditKey key{};
};

/// Brings the one pointer and the keyboard to the interface. The topmost graphic under the pointer takes the event,
/// and blocks whatever lies beneath it. Positions are screen pixels from the lower-left corner.
namespace EventSystem {

// For the window and for scripts. Events are queued, and delivered in order at the start of the next frame.
void PointerDown(Vec2 position);
void PointerMove(Vec2 position);
void PointerUp(Vec2 position);
/// Ends a press without a click, as when the window loses the focus.
void PointerCancel();
void Wheel(Vec2 position, float notches);
void TypeText(std::string utf8);
void PressKey(EditKey key);
/// Hears each of the calls above as it is made, before its event is queued. An empty function stops it.
void Listen(std::function<void(const InputCall&)> listener);

/// While off, input is dropped; switching it off ends a press without a click.
void SetEnabled(bool enabled);
const Cell<bool>& Enabled();

Vec2 PointerPosition();
bool IsPointerDown();
/// A screen point in the space of an interface object.
Vec2 ToLocal(const Transform& space, Vec2 position);

/// The objects whose graphics take presses at `position`, topmost first.
std::vector<Ref<GameObject>> RaycastAll(Vec2 position);
Ref<GameObject> Raycast(Vec2 position);
/// The object whose handlers a press on `hit` goes to, or none.
Ref<GameObject> PressTarget(Ref<GameObject> hit);

/// Gives the keyboard to `handler`, or to nobody. A press elsewhere takes it away.
void SetFocus(Ref<ITextHandler> handler);
/// Whether the window should ask the system for text.
bool WantsText();

} // namespace EventSystem

} // namespace fh

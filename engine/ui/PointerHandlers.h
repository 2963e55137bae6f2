#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace fh {

/// Where the pointer is, in screen pixels from the lower-left corner.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// For a component that answers presses. A press goes to every such component of the nearest object that has one,
/// looking from the graphic that was hit upward.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// While false, presses pass on to the objects above.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down: at the release, or earlier when the press turns into a scroll or input is switched off.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The pointer left the object, or something came to cover it, while pressed.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For a component that follows a drag or the wheel; found like an `IPointerHandler`.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// While false for the direction in which a drag sets out, it passes on to the objects above.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
    /// The pointer went down on it or on something within it.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Notches away from the user are positive. Returns whether it used them.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

enum class EditKey { Backspace, Enter };

/// For the component that has the keyboard.
class ITextHandler {
public:
    virtual ~ITextHandler() = default;

    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace fh

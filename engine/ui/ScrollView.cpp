/*
 * Moves a content rectangle within a viewport by drag, wheel or call. The offset is not stored but
 * measured from the two rectangles, and each movement goes through `MoveTo`, which shifts the
 * content by the difference to the wanted offset. While a drag lasts, `LateUpdate` tracks its
 * velocity; afterwards `Coast` uses that up and springs back anything pulled beyond the ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace fh {

namespace {

// Lengths are canvas units; rates are per second.
constexpr float kFriction = 2.6f;
// At this rate an overshoot halves about every 0.05 seconds.
constexpr float kSpringRate = 14;
// Exponential decay never reaches zero, so speeds and overshoots below these two are cut to 0.
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;
constexpr float kLongestStretch = 220;
constexpr float kVelocitySmoothing = 18;
constexpr float kWheelStep = 170;

/// Offsets count right and down; the content moves the other way in a space whose y is up.
constexpr Vec2 kOffsetToMotion{-1, 1};

const RegisterType<ScrollView, Component> kScrollView("ScrollView");

/// How far the content follows a pull beyond its end: less and less.
Vec2 Stretch(Vec2 pull) {
    // A pull of 220 moves the content 73, one of 440 moves it 110, and none reaches
    // `kLongestStretch`.
    return pull * kLongestStretch / (glm::abs(pull) + 2 * kLongestStretch);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content);
    type.Field("viewport", &ScrollView::_viewport);
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
}

RectTransform& ScrollView::GetViewport() const {
    return _viewport ? *_viewport : GetRectTransform();
}

Vec2 ScrollView::GetOffset() const {
    const Rect view = GetViewport().GetRect();
    const Rect content = InViewport(*_content);
    return Vec2(view.min.x - content.min.x, content.max.y - view.max.y) * Axes();
}

Vec2 ScrollView::GetMaxOffset() const {
    // 0 where the content is smaller than the viewport, which pins it to the start.
    return glm::max(_content->GetSize() - GetViewport().GetSize(), 0.0f) * Axes();
}

void ScrollView::SetOffset(Vec2 offset) {
    StopMovement();
    MoveTo(glm::clamp(offset, Vec2(0), GetMaxOffset()));
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    const Rect view = GetViewport().GetRect();
    const Rect box = InViewport(target);
    const Vec2 hiddenBefore = glm::max(Vec2(view.min.x - box.min.x, box.max.y - view.max.y), 0.0f);
    const Vec2 hiddenAfter = glm::max(Vec2(box.max.x - view.max.x, view.min.y - box.min.y), 0.0f);
    // A target 40 below the view adds 40 to the offset, one 40 above takes 40 off, and one already
    // in sight changes nothing.
    SetOffset(GetOffset() + hiddenAfter - hiddenBefore);
}

void ScrollView::StopMovement() {
    _velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    // Without elapsed time there is no velocity to measure, and the division below would fail.
    const float seconds = Time::Delta(Clock::Real);
    if (!_content || seconds <= 0)
        return;
    if (!_dragging)
        return Coast(seconds);
    const Vec2 offset = GetOffset();
    // At 60 frames per second each frame blends in 0.3 of the newest speed, so holding still
    // before the release lets the velocity die down. The clamp stops a long frame from
    // overshooting.
    _velocity = glm::mix(_velocity, (offset - _lastOffset) / seconds, Clamp01(seconds * kVelocitySmoothing));
    _lastOffset = offset;
}

void ScrollView::OnDisable() {
    // A drag cut short by disabling would otherwise keep `LateUpdate` from coasting later.
    _dragging = false;
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // Compares the movement along the scrolling axes with that across them. A vertical view takes
    // (3, 4) and leaves (4, 3) to the objects above; a tie is taken.
    return _content && glm::dot(glm::abs(direction), Axes()) >= glm::dot(glm::abs(direction), 1.0f - Axes());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _dragStartOffset = _lastOffset = GetOffset();
    // Measured from where the press began, so the distance moved before the drag was recognised
    // counts as well.
    _dragStartPoint = EventSystem::ToLocal(GetViewport(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 pull = EventSystem::ToLocal(GetViewport(), event.position) - _dragStartPoint;
    // Reckoned from the start of the drag rather than added up step by step, so the stretch at the
    // ends does not accumulate. Pulling up by 50 raises the vertical offset by 50.
    const Vec2 wanted = _dragStartOffset + pull * kOffsetToMotion;
    const Vec2 allowed = glm::clamp(wanted, Vec2(0), GetMaxOffset());
    MoveTo(allowed + Stretch(wanted - allowed));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    if (!_content || GetMaxOffset() == Vec2(0))
        return false;
    // A notch away from the user goes back towards the start. A view that scrolls both ways uses
    // the wheel vertically.
    SetOffset(GetOffset() - notches * kWheelStep * (_vertical ? Vec2(0, 1) : Vec2(1, 0)));
    return true;
}

Rect ScrollView::InViewport(const RectTransform& rect) const {
    // Summed in local spaces, so that it holds while a popup around the view is scaled down to nothing.
    Rect box = rect.GetRect();
    const Transform* viewport = &GetViewport();
    // Each step carries the box into its parent's space. The walk stops before adding the
    // viewport's own position, which leaves the box in the viewport's space.
    for (const Transform* step = &rect; step && step != viewport; step = step->GetParent().Get()) {
        const Vec2 position(step->GetLocalPosition());
        box = {box.min + position, box.max + position};
    }
    return box;
}

void ScrollView::MoveTo(Vec2 offset) {
    _content->SetAnchoredPosition(_content->GetAnchoredPosition() + (offset - GetOffset()) * kOffsetToMotion * Axes());
}

void ScrollView::Coast(float seconds) {
    const Vec2 offset = GetOffset() + _velocity * seconds;
    const Vec2 allowed = glm::clamp(offset, Vec2(0), GetMaxOffset());
    Vec2 excess = offset - allowed;
    // At rest within bounds, the content is left untouched.
    if (excess == Vec2(0) && _velocity == Vec2(0))
        return;
    for (int axis : {0, 1}) {
        // Beyond an end the velocity dies at 28 per second instead of 2.6, so the spring soon wins
        // over the remaining momentum.
        _velocity[axis] *= std::exp(-seconds * (excess[axis] == 0 ? kFriction : 2 * kSpringRate));
        // An excess of 100 shrinks to about 79 in a sixtieth of a second.
        excess[axis] *= std::exp(-seconds * kSpringRate);
        if (std::abs(_velocity[axis]) < kRestSpeed)
            _velocity[axis] = 0;
        if (std::abs(excess[axis]) < kRestDistance)
            excess[axis] = 0;
    }
    MoveTo(allowed + excess);
}

} // namespace fh

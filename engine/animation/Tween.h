#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>

namespace fh {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time. Dropping the handle ends nothing: a tween goes on while its object is
/// inactive and ends, without completing, when its owner or its target is destroyed. It starts from the value its
/// target has at its first step, and eases `OutQuad` unless told otherwise.
///
///     Tweens::Scale(this, &GetTransform(), Vec3(1), 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Hide(); });
///     co_await Tweens::Fade(this, _cover, 1, 0.3f);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes; a yoyo runs every second one backward.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and calls back.
    void Complete() const;

    /// Done once the tween has completed or was killed.
    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

private:
    std::weak_ptr<detail::TweenState> _state;
};

/// Starts tweens.
namespace Tweens {

Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Move(Owner owner, Ref<Transform> target, Vec3 to, float seconds);
Tween LocalMove(Owner owner, Ref<Transform> target, Vec3 to, float seconds);
Tween AnchoredMove(Owner owner, Ref<RectTransform> target, Vec2 to, float seconds);
Tween Scale(Owner owner, Ref<Transform> target, Vec3 to, float seconds);
/// Turns by `degrees` about its own axes; more than a full turn is allowed.
Tween RotateBy(Owner owner, Ref<Transform> target, Vec3 degrees, float seconds);
Tween Tint(Owner owner, Ref<Graphic> target, Color to, float seconds);
Tween Fade(Owner owner, Ref<Graphic> target, float alpha, float seconds);
Tween Fade(Owner owner, Ref<CanvasGroup> target, float alpha, float seconds);

/// Swings the position by up to `strength`, `vibrato` times a second and ever less. However it ends, and however many
/// overlap, the target is left where it would be without it.
Tween Shake(Owner owner, Ref<Transform> target, float seconds, Vec3 strength, int vibrato = 10);

/// Kills every tween of that transform, graphic or group.
void KillAllOf(Ref<Object> target);

} // namespace Tweens

} // namespace fh

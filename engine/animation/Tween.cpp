/*
 * Keeps a list of running tweens and steps them once a frame. A starter adds a state with a
 * function that shows a share of the way; `AdvanceAll` turns elapsed time into pass and share,
 * eases the share and calls that function. The list owns the states and handles refer to them
 * weakly, so a handle that outlives its tween does nothing. Completing, killing and losing an
 * owner or target all go through `End`, while removal waits until the whole list has been stepped.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <glm/gtc/constants.hpp>

namespace fh {

namespace detail {

struct TweenState {
    bool IsOrphaned() const { return owner.IsGone() || target.IsGone(); }
    bool IsActive() const { return !ended && !IsOrphaned(); }

    // `Start` fills the first four fields by position, so their order must stay.
    Owner owner;
    Owner target;
    float seconds = 0;
    /// Shows a share of the way.
    std::function<void(float)> apply;
    /// Undoes what must not stay when it is cut short.
    std::function<void()> onKill;
    std::function<void()> onComplete;
    std::optional<TaskSource<>> done;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    /// Negative during the delay.
    double time = 0;
    bool ended = false;
};

} // namespace detail

namespace {

using detail::TweenState;

std::vector<std::shared_ptr<TweenState>> running;

void End(TweenState& tween, bool completed) {
    // Set before the callback, so that a `Kill` or `Complete` made from it finds the tween
    // inactive and cannot end it twice.
    tween.ended = true;
    const auto& callback = completed ? tween.onComplete : tween.onKill;
    // A completion callback needs its owner, an undo its target; if that one is gone the callback
    // is skipped, but waiting tasks are released all the same.
    if (callback && !(completed ? tween.owner : tween.target).IsGone())
        Guarded(callback);
    if (tween.done)
        tween.done->SetResult();
}

void ShowPass(TweenState& tween, int pass, float share) {
    // Mirrored before easing, so the way back retraces the way out: a quarter into pass 1 shows
    // the eased 0.75.
    const bool backward = tween.loopType == LoopType::Yoyo && pass % 2 == 1;
    Guarded([&] { tween.apply(Eased(tween.ease, backward ? 1 - share : share)); });
}

void Finish(TweenState& tween) {
    // A yoyo of two passes ends at share 0, where it began. An endless tween ends as if after pass
    // 0.
    ShowPass(tween, std::max(tween.loops - 1, 0), 1);
    // The function just called may have killed it.
    if (!tween.ended)
        End(tween, true);
}

void Advance(TweenState& tween) {
    if (tween.IsOrphaned())
        return End(tween, false);
    tween.time += Time::Delta(tween.clock);
    if (tween.time < 0)
        return;
    // With 0.5 seconds and a time of 1.3 this is 2.6: pass 2, share 0.6, or the end if `loops` is
    // 2. A length of zero finishes before the quotient is used.
    const double passes = tween.time / tween.seconds;
    if (tween.seconds <= 0 || (tween.loops != Tween::kForever && passes >= tween.loops))
        return Finish(tween);
    ShowPass(tween, Saturate(passes), static_cast<float>(passes - std::floor(passes)));
}

void AdvanceAll() {
    // Tweens that callbacks start take their first step in the next frame.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is to the state itself, so it holds when a callback's new tween makes the
        // list reallocate.
        if (TweenState& tween = *running[i]; !tween.ended)
            Advance(tween);
    }
    std::erase_if(running, [](const auto& tween) { return tween->ended; });
}

const RegisterSystem kSystem(FramePhase::Tweens, AdvanceAll);
const OnReset kReset([] { running.clear(); });

std::shared_ptr<TweenState> Start(Owner owner, Owner target, float seconds, std::function<void(float)> apply) {
    return running.emplace_back(std::make_shared<TweenState>(TweenState{owner, target, seconds, std::move(apply)}));
}

template <class Value>
Value Mix(const Value& from, const Value& to, float share) {
    return from * (1 - share) + to * share;
}

/// Takes one property of `target` to `to`.
template <class Target, class Value, class Class>
Tween StartProperty(Owner owner, Ref<Target> target, Value (Class::*get)() const, void (Class::*set)(Value), Value to,
                    float seconds) {
    return Tween(Start(owner, &*target, seconds, [=, from = std::optional<Value>()](float share) mutable {
        if (!from)
            from = (*target.*get)();
        (*target.*set)(Mix(*from, to, share));
    }));
}

template <class Change>
Tween Alter(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock())
        change(*tween);
    return Tween(state);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    return Alter(_state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // Replaces the time run so far, so on a tween under way it also starts the passes over.
    return Alter(_state, [&](TweenState& tween) { tween.time = -seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Alter(_state, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return Alter(_state, [&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Alter(_state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    // The locked pointer lasts until `End` returns, keeping the state alive whatever the callbacks
    // do.
    if (IsActive())
        End(*_state.lock(), false);
}

void Tween::Complete() const {
    if (IsActive())
        Finish(*_state.lock());
}

Task<> Tween::AsTask() const {
    if (!IsActive())
        return {};
    std::optional<TaskSource<>>& done = _state.lock()->done;
    // One source serves all who wait, and `End` sets its result.
    if (!done)
        done.emplace();
    return done->GetTask();
}

Tween Tweens::Float(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Tween(Start(owner, nullptr, seconds, [=](float share) { apply(Mix(from, to, share)); }));
}

Tween Tweens::Move(Owner owner, Ref<Transform> target, Vec3 to, float seconds) {
    return StartProperty(owner, target, &Transform::GetPosition, &Transform::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(Owner owner, Ref<Transform> target, Vec3 to, float seconds) {
    return StartProperty(owner, target, &Transform::GetLocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::AnchoredMove(Owner owner, Ref<RectTransform> target, Vec2 to, float seconds) {
    return StartProperty(owner, target, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         seconds);
}

Tween Tweens::Scale(Owner owner, Ref<Transform> target, Vec3 to, float seconds) {
    return StartProperty(owner, target, &Transform::GetLocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::RotateBy(Owner owner, Ref<Transform> target, Vec3 degrees, float seconds) {
    return Tween(Start(owner, &*target, seconds, [=, from = std::optional<Quat>()](float share) mutable {
        if (!from)
            from = target->GetLocalRotation();
        // Scaled as angles, not blended between rotations: a turn of 360 degrees ends where it
        // began, and a blend would show no movement.
        target->SetLocalRotation(*from * FromEuler(degrees * share));
    }));
}

Tween Tweens::Tint(Owner owner, Ref<Graphic> target, Color to, float seconds) {
    return Tween(Start(owner, &*target, seconds, [=, from = std::optional<Color>()](float share) mutable {
        if (!from)
            from = target->GetColor();
        target->SetColor(share == 1 ? to : fh::Mix(*from, to, share));
    }));
}

Tween Tweens::Fade(Owner owner, Ref<Graphic> target, float alpha, float seconds) {
    return StartProperty(owner, target, &Graphic::GetAlpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(Owner owner, Ref<CanvasGroup> target, float alpha, float seconds) {
    return StartProperty(owner, target, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tweens::Shake(Owner owner, Ref<Transform> target, float seconds, Vec3 strength, int vibrato) {
    // Each step takes out only what this shake put in: going from 0.3 to -0.1 moves the target by
    // -0.4, so other movement and other shakes are kept. The shared `applied` lets `onKill` undo
    // the last step.
    const auto offsetTo = [target, applied = std::make_shared<Vec3>(0)](Vec3 offset) {
        target->SetLocalPosition(target->GetLocalPosition() - std::exchange(*applied, offset) + offset);
    };
    // Half a turn of the sine per swing: 10 a second for 0.5 seconds gives 5 pi. The factor `1 -
    // share` brings the offset to 0 at the end.
    const float angle = glm::pi<float>() * static_cast<float>(vibrato) * seconds;
    const auto tween = Start(owner, &*target, seconds,
                             [=](float share) { offsetTo(strength * std::sin(angle * share) * (1 - share)); });
    tween->onKill = [offsetTo] { offsetTo(Vec3(0)); };
    return Tween(tween).SetEase(Ease::Linear);
}

void Tweens::KillAllOf(Ref<Object> target) {
    if (!target)
        return;
    // The count is fixed, so tweens started by kill callbacks are spared; `Kill` removes nothing,
    // so the indices hold.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->target == Owner(target.Get()))
            Tween(running[i]).Kill();
    }
}

} // namespace fh

#pragma once

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <stdexcept>
#include <string_view>

namespace fh {

/// Something that a script asked for could not be done, or was not so.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game through real pointer events, stepping the frames that each gesture takes. Targets are those of
/// `ScreenReader`; one that is hidden or covered throws `ScriptError`.
class ScriptedPlayer {
public:
    static constexpr int kFramesPerSecond = 60;

    /// `step` advances the game by one frame; without it the frame loop is stepped directly.
    explicit ScriptedPlayer(std::function<void()> step = {});

    void Wait(double seconds) const;
    /// False when `condition` still does not hold after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds) const;
    /// As `WaitUntil`, for what work on another thread brings about: a busy machine does that work slower than the
    /// frames go by, so before it gives up the game goes on at its own pace for as many real seconds.
    bool WaitUntilPatiently(const std::function<bool()>& condition, double seconds) const;

    void Tap(std::string_view target) const;
    void Hold(std::string_view target, double seconds) const;
    /// By screen pixels, y up. The pointer rests before it lifts, so nothing coasts on.
    void Drag(std::string_view target, Vec2 distance) const;
    /// A backspace or a line break in `text` presses that key.
    void Type(std::string_view text) const;
    /// Presses a screen point, whatever is there.
    void Press(Vec2 position, double seconds = 0) const;

    /// Taps, double taps or holds one thing that is tappable. False when there is none.
    bool TapAtRandom(Random& random) const;

    /// The object that a press for `target` goes to, scrolled into view. Of several, the first in sight that would
    /// answer is taken.
    static Ref<GameObject> Reach(std::string_view target);
    /// Scrolls `object` into view, unless that does not make it reachable.
    static bool BringIntoReach(const GameObject& object);

private:
    void Step(int frames) const;

    std::function<void()> _step;
};

} // namespace fh

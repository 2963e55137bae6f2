/*
 * Turns script requests into pointer and key events, and runs the game's frames between them
 * through one step function. A gesture on a named target first goes through `Reach`, which updates
 * the layout, picks among the matches and may scroll; the press then lands on the centre of what
 * it returned. Since a `ScreenReader` holds one moment, a new one is made after each scroll.
 */
#include "engine/script/ScriptedPlayer.h"

#include "engine/scene/FrameLoop.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace fh {

namespace {

constexpr int kTapFrames = 2;
constexpr int kDragFrames = 12;
constexpr int kRestFrames = 24;

// Of random taps.
constexpr float kDoubleTapShare = 0.15f;
constexpr float kHoldShare = 0.1f;
constexpr float kLongestHold = 1.5f;

// Rounds to the nearest frame: 0.02 s is 1.2 frames and gives 1, while 0.005 s gives none.
int FramesIn(double seconds) {
    return Saturate(std::round(seconds * ScriptedPlayer::kFramesPerSecond));
}

} // namespace

ScriptedPlayer::ScriptedPlayer(std::function<void()> step) : _step(std::move(step)) {
    if (!_step)
        _step = [] { FrameLoop::Step(1.0f / kFramesPerSecond); };
}

void ScriptedPlayer::Wait(double seconds) const {
    Step(FramesIn(seconds));
}

bool ScriptedPlayer::WaitUntil(const std::function<bool()>& condition, double seconds) const {
    // The condition is tested before each step, so one that already holds costs no frame. The test
    // after the loop sees what the last step did, and is the only one when the time rounds to no
    // frames.
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        if (condition())
            return true;
        Step(1);
    }
    return condition();
}

bool ScriptedPlayer::WaitUntilPatiently(const std::function<bool()>& condition, double seconds) const {
    if (WaitUntil(condition, seconds))
        return true;
    const auto frame = std::chrono::duration<double>(1.0 / kFramesPerSecond);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Sleeping gives other threads real time to finish. With the frames already stepped above, a
    // failing wait can last longer than `seconds`.
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(frame);
        Step(1);
        if (condition())
            return true;
    }
    return false;
}

void ScriptedPlayer::Tap(std::string_view target) const {
    Hold(target, 0);
}

void ScriptedPlayer::Hold(std::string_view target, double seconds) const {
    Press(ScreenReader::CenterOf(*Reach(target)), seconds);
}

void ScriptedPlayer::Drag(std::string_view target, Vec2 distance) const {
    const Vec2 start = ScreenReader::CenterOf(*Reach(target));
    EventSystem::PointerDown(start);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step(1);
        // The last move has the fraction 12/12, so the pointer already rests at the end point
        // before it lifts. A distance of 120 pixels goes in steps of 10.
        EventSystem::PointerMove(start + distance * (static_cast<float>(frame) / kDragFrames));
    }
    Step(kRestFrames);
    EventSystem::PointerUp(start + distance);
    Step(1);
}

void ScriptedPlayer::Type(std::string_view text) const {
    if (!EventSystem::WantsText())
        throw ScriptError("no text field has the keyboard");
    for (std::size_t at = 0; at < text.size();) {
        // Ends a run before the next key character, but takes at least one character so that the
        // loop advances: "ab\nc" is sent as "ab", Enter, "c".
        const std::size_t end = std::max(std::min(text.find_first_of("\b\n", at), text.size()), at + 1);
        if (text[at] == '\b' || text[at] == '\n')
            EventSystem::PressKey(text[at] == '\b' ? EditKey::Backspace : EditKey::Enter);
        else
            EventSystem::TypeText(std::string(text.substr(at, end - at)));
        at = end;
    }
    Step(1);
}

void ScriptedPlayer::Press(Vec2 position, double seconds) const {
    EventSystem::PointerDown(position);
    // A hold of zero seconds, which is a tap, still keeps the pointer down for `kTapFrames`.
    Step(std::max(FramesIn(seconds), kTapFrames));
    EventSystem::PointerUp(position);
    Step(1);
}

bool ScriptedPlayer::TapAtRandom(Random& random) const {
    std::vector<ScreenElement> elements = ScreenReader().Elements();
    std::erase_if(elements, [](const ScreenElement& element) { return !element.tappable; });
    if (elements.empty())
        return false;
    const int chosen = random.Range(0, static_cast<int>(elements.size()));
    const Vec2 position = elements[static_cast<std::size_t>(chosen)].rect.Center();
    // One draw chooses the gesture: below 0.1 a hold, above 0.85 a double tap, otherwise a single
    // tap.
    const float gesture = random.Value();
    Press(position, gesture < kHoldShare ? random.Range(0.0f, kLongestHold) : 0);
    if (gesture > 1 - kDoubleTapShare)
        Press(position);
    return true;
}

Ref<GameObject> ScriptedPlayer::Reach(std::string_view target) {
    LayoutController::UpdateAll();
    const ScreenReader screen;
    const std::vector<Ref<GameObject>> matches = screen.Matches(target);
    if (matches.empty())
        throw ScriptError(fmt::format("{} is not there", target));
    if (!EventSystem::Enabled().Value())
        throw ScriptError(fmt::format("{} cannot be reached: input is switched off", target));

    for (const Ref<GameObject>& object : matches) {
        if (screen.IsTappable(*object))
            return object;
    }
    // This pass asks only for an empty `Obstacle`, so it can also return a label without a control
    // or a control that is not interactable.
    for (const Ref<GameObject>& object : matches) {
        if (BringIntoReach(*object))
            return object;
    }
    const GameObject& last = *matches.back();
    throw ScriptError(fmt::format("{} cannot be reached: {}", last.GetPath(), screen.Obstacle(last)));
}

bool ScriptedPlayer::BringIntoReach(const GameObject& object) {
    if (ScreenReader().Obstacle(object).empty())
        return true;
    const RectTransform* rect = object.GetTransform().AsRect();
    std::vector<std::pair<Ref<ScrollView>, Vec2>> scrolled;
    // Goes from the innermost scroll view outwards, as each may clip the object. An object without
    // a `RectTransform` skips the loop and yields false.
    for (Ref<Transform> above = object.GetTransform().GetParent(); rect && above; above = above->GetParent()) {
        const Ref<ScrollView> view = above->GetComponent<ScrollView>();
        if (!view || !view->GetContent() || !rect->IsChildOf(*view->GetContent()))
            continue;
        scrolled.emplace_back(view, view->GetOffset());
        view->ScrollIntoView(*rect);
    }
    if (!scrolled.empty() && ScreenReader().Obstacle(object).empty())
        return true;
    // Puts the views back, so that a failed attempt does not move the screen for the next match
    // that `Reach` tries.
    for (const auto& [view, offset] : scrolled)
        view->SetOffset(offset);
    return false;
}

void ScriptedPlayer::Step(int frames) const {
    for (int frame = 0; frame < frames; ++frame)
        _step();
}

} // namespace fh

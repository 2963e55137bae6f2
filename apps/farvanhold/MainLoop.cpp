#include "apps/farvanhold/MainLoop.h"

#include "apps/farvanhold/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "platform/window/Window.h"

#include <malloc.h>

#include <csignal>
#include <thread>

namespace fh {

namespace {

using Seconds = std::chrono::duration<float>;

constexpr int kMinimizedFrameRate = 10;
constexpr int kUsualFrameRate = 60;
/// A slow frame is played in steps no longer than this, so that battles run the same on any machine.
constexpr float kLongestStep = 0.05f;
/// Of a longer stall, such as the computer's sleep, the rest is dropped.
constexpr float kLongestCatchUp = 0.25f;
/// Each frame frees blocks of many sizes and takes others, so free pages scatter through the heap and the allocator
/// keeps them. Handing back those that stay free takes a millisecond or two, every few seconds.
constexpr auto kTrimInterval = std::chrono::seconds(2);

volatile std::sig_atomic_t stopSignalled = 0;

} // namespace

void MainLoop::CatchStopSignals() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { stopSignalled = 1; });
}

void MainLoop::Run() {
    while (!stopSignalled && !FrameLoop::IsQuitRequested()) {
        for (const WindowEvent& event : _window.Poll())
            Handle(event);
        Advance();
        _window.SetTextInput(EventSystem::WantsText());
        if (IsDrawDue())
            Guarded([&] { Present(); });
        TrimHeap();
        std::this_thread::sleep_until(_lastFrame + FrameLength());
    }
}

void MainLoop::TrimHeap() {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now - _lastTrim < kTrimInterval)
        return;
    _lastTrim = now;
    if (_pace.trimsHeap)
        malloc_trim(0);
}

void MainLoop::Handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    switch (event.kind) {
    case PointerMove:
        return EventSystem::PointerMove(event.position);
    case PointerDown:
        return EventSystem::PointerDown(event.position);
    case PointerUp:
        return EventSystem::PointerUp(event.position);
    case Wheel:
        return EventSystem::Wheel(event.position, event.wheel);
    case Text:
        return EventSystem::TypeText(event.text);
    case Key:
        return EventSystem::PressKey(event.key);
    case Minimized:
        return SetMinimized(true);
    case Restored:
        return SetMinimized(false);
    case FocusGained:
        return SetFocused(true);
    case FocusLost:
        EventSystem::PointerCancel();
        return SetFocused(false);
    case Close:
        return FrameLoop::RequestQuit();
    }
}

void MainLoop::SetMinimized(bool minimized) {
    if (std::exchange(_minimized, minimized) != minimized)
        FrameLoop::SetPaused(minimized);
}

void MainLoop::SetFocused(bool focused) {
    // The frame rate reported is that of a window in use.
    if (_stats && std::exchange(_focused, focused) != focused)
        _stats->Restart();
    _focused = focused;
    SetAntialiasing(focused ? _focusedAntialiasing : _pace.unfocusedAntialiasing);
    FrameLoop::SetFocused(focused);
}

void MainLoop::Advance() {
    const SteadyClock::time_point now = SteadyClock::now();
    const float elapsed = std::min(Seconds(now - std::exchange(_lastFrame, now)).count(), kLongestCatchUp);
    const int steps = std::max(1, Saturate(std::ceil(elapsed / kLongestStep)));
    for (int step = 0; step < steps; ++step)
        FrameLoop::Step(elapsed / static_cast<float>(steps));
}

bool MainLoop::IsDrawDue() const {
    if (_minimized)
        return false;
    return _focused ||
           SteadyClock::now() - _lastDrawn >= SteadyClock::duration(std::chrono::seconds(1)) / _pace.unfocusedDrawRate;
}

void MainLoop::Present() {
    _lastDrawn = SteadyClock::now();
    _window.Present();
    if (_stats && _focused)
        _stats->OnFrameShown(_window.GetRenderer().DrawCalls());
}

MainLoop::SteadyClock::duration MainLoop::FrameLength() const {
    int wanted = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUsualFrameRate;
    if (_minimized)
        wanted = kMinimizedFrameRate;
    else if (!_focused)
        wanted = std::min(wanted, std::max(_pace.unfocusedFrameRate, _pace.unfocusedDrawRate));
    return SteadyClock::duration(std::chrono::seconds(1)) / wanted;
}

} // namespace fh

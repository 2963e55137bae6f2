/*
 * Opens an SDL window with an OpenGL ES 3 context and a Renderer, and turns SDL's events into
 * WindowEvents. The constructor sets hints, starts SDL's video and calls Open; Close undoes this
 * in reverse. Poll drains the events, remembers the pointer for those that carry no position, and
 * passes the drawable size on to Screen, by which pointer positions are scaled. Present draws a
 * frame and swaps it in.
 */
#include "platform/window/Window.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"

#include <SDL.h>

namespace fh {

namespace {

using Kind = WindowEvent::Kind;

constexpr int kPreferredHeight = 960;
constexpr int kSmallestHeight = 480;
/// Room for the title bar.
constexpr int kFrameHeight = 40;
constexpr int kOffscreenSide = 16;
constexpr int kIconSide = 128;

int WidthFor(int height) {
    return Saturate(static_cast<float>(height) * Screen::kReferenceSize.x / Screen::kReferenceSize.y);
}

int StartingHeight() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kPreferredHeight;
    // A usable height of 800 gives 760, 1200 is capped at 960, and 500 is raised from 460 to 480.
    return std::clamp(desktop.h - kFrameHeight, kSmallestHeight, kPreferredHeight);
}

/// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER can still ask for one.
const char* DesktopDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// KindOf lets through only the keys that have a value here, so Translate can count on one when it
// asks again.
std::optional<EditKey> KeyOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE)
        return EditKey::Backspace;
    if (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER)
        return EditKey::Enter;
    return std::nullopt;
}

std::optional<Kind> KindOf(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return Kind::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return Kind::Restored;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Kind::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Kind::FocusLost;
    default:
        return std::nullopt;
    }
}

std::optional<Kind> KindOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return Kind::PointerMove;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
    case SDL_MOUSEWHEEL:
        return Kind::Wheel;
    case SDL_TEXTINPUT:
        return Kind::Text;
    case SDL_KEYDOWN:
        return KeyOf(event.key) ? std::optional(Kind::Key) : std::nullopt;
    case SDL_WINDOWEVENT:
        return KindOf(event.window);
    case SDL_QUIT:
        return Kind::Close;
    default:
        return std::nullopt;
    }
}

} // namespace

Window::Window(Mode mode, const std::string& title) {
    // The hints go before SDL_InitSubSystem, which chooses the video driver. Without this one SDL
    // would turn SIGINT and SIGTERM into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that gives the window focus also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority beats SDL_VIDEODRIVER in the environment, while a plain SDL_SetHint gives
    // way to it.
    if (mode == Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("no display to open a window on ({})", SDL_GetError()));
    try {
        Open(mode, title);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what Open had made is released
        // here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

std::vector<WindowEvent> Window::Poll(double waitSeconds) {
    std::vector<WindowEvent> events;
    SDL_Event event;
    // Only the first call may wait, 250 ms for 0.25 seconds; SDL_PollEvent then empties the queue
    // without waiting.
    for (int more = SDL_WaitEventTimeout(&event, Saturate(waitSeconds * 1000)); more; more = SDL_PollEvent(&event)) {
        if (std::optional<WindowEvent> translated = Translate(event))
            events.push_back(std::move(*translated));
    }
    UpdateScreenSize();
    return events;
}

void Window::Present() {
    _renderer->Draw();
    SDL_GL_SwapWindow(_window);
}

void Window::SetIcon(std::string_view spriteAddress) {
    Bitmap icon = Assets::Load<Sprite>(spriteAddress)->Rasterize(kIconSide, kIconSide);
    // The surface borrows the icon's pixels, so the bitmap must outlive it. SDL_SetWindowIcon
    // makes its own copy, which lets the surface go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::SetTextInput(bool on) {
    // SDL may start with text input on, so its own state is asked rather than a field kept here.
    if (on != static_cast<bool>(SDL_IsTextInputActive()))
        (on ? SDL_StartTextInput : SDL_StopTextInput)();
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    const std::optional<Kind> kind = KindOf(event);
    if (!kind)
        return std::nullopt;
    WindowEvent translated{*kind};
    if (kind == Kind::PointerMove)
        _pointer = ToScreenPoint(event.motion.x, event.motion.y);
    else if (kind == Kind::PointerDown || kind == Kind::PointerUp)
        _pointer = ToScreenPoint(event.button.x, event.button.y);
    else if (kind == Kind::Wheel)
        translated.wheel = event.wheel.preciseY;
    else if (kind == Kind::Text)
        translated.text = event.text.text;
    else if (kind == Kind::Key)
        translated.key = KeyOf(event.key).value();
    // Wheel, text, key and window events get the last known pointer position, which is zero before
    // the first move or button.
    translated.position = _pointer;
    return translated;
}

void Window::Open(Mode mode, const std::string& title) {
    const bool shown = mode == Mode::Shown;
    // The attributes have to be set before the window is created, as its framebuffer format is
    // picked from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const int height = shown ? StartingHeight() : kOffscreenSide;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                               SDL_WINDOW_OPENGL | flags);
    // A failed window leaves the context null too, so one test covers both.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 3 ({})", SDL_GetError()));
    _renderer = std::make_unique<Renderer>();
    if (!shown)
        return;
    SDL_SetWindowMinimumSize(_window, WidthFor(kSmallestHeight), kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    UpdateScreenSize();
}

void Window::Close() {
    // The renderer goes while its context still exists. Either handle may be null after an Open
    // that failed, and the quit at the end matches the constructor's successful init.
    _renderer.reset();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateScreenSize() {
    glm::ivec2 pixels(0);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    // Without a real size, the Screen keeps the last one.
    if (pixels.x > 0 && pixels.y > 0)
        Screen::SetSize(pixels.x, pixels.y);
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Mouse positions count window units from the top, screen points count upwards. In a 100 by
    // 200 window with a 200 by 400 Screen, (0, 0) becomes the share (0.005, 0.0025) and then the
    // point (1, 399). The half aims at the middle of the unit, and max prevents a division by
    // zero.
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1));
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::Width(), Screen::Height());
}

} // namespace fh

#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace fh {

class Renderer;

/// Something the player or the desktop did. Mouse and touch act as one pointer.
struct WindowEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        Text,
        Key,
        Minimized,
        Restored,
        FocusGained,
        FocusLost,
        Close
    };

    Kind kind = Kind::PointerMove;
    /// Where the pointer is, as a screen point.
    Vec2 position{0};
    /// Notches of the wheel, positive away from the player.
    float wheel = 0;
    std::string text;
    EditKey key = EditKey::Enter;
};

/// The game's window with its GL context and renderer. End the game (`FrameLoop::Quit`) before the window goes, since
/// components may own GL objects.
class Window {
public:
    /// An offscreen window needs no display; it serves for shots and leaves the `Screen`'s size alone.
    enum class Mode { Shown, Offscreen };

    /// Throws `std::runtime_error`, with a line fit for the player, when there is no display or no GL ES 3.
    explicit Window(Mode mode, const std::string& title = {});
    ~Window();

    Renderer& GetRenderer() { return *_renderer; }

    /// What happened since the last call, waiting up to `waitSeconds` for the first event. Keeps the `Screen` at the
    /// window's size.
    std::vector<WindowEvent> Poll(double waitSeconds = 0);
    /// Draws the scene and shows it.
    void Present();
    /// Shows a sprite as the window's icon.
    void SetIcon(std::string_view spriteAddress);
    /// While on, typing arrives as text, and an input method may open.
    void SetTextInput(bool on);

private:
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    void Open(Mode mode, const std::string& title);
    void Close();
    void UpdateScreenSize();
    Vec2 ToScreenPoint(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<Renderer> _renderer;
    Vec2 _pointer{0};
};

} // namespace fh

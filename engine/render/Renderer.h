#pragma once

#include "engine/ui/Bitmap.h"

#include <filesystem>
#include <memory>

namespace fh {

/// Draws the scene at the size of the `Screen`: the world, its canvases, then the screen's canvases.
/// It only reads the scene, and needs a current GL context for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window.
    void Draw();
    /// Draws a frame off the screen and returns it.
    Bitmap Capture();
    /// Throws `std::runtime_error` when the file cannot be written.
    void SaveShot(const std::filesystem::path& pngFile);

    /// Of the last frame.
    int DrawCalls() const;
    /// The side in pixels of the texture that holds the interface's glyphs and icons.
    int AtlasSide() const;

private:
    struct Parts;

    void DrawInto(unsigned framebuffer);

    std::unique_ptr<Parts> _parts;
};

} // namespace fh

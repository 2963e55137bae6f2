/*
 * Renders a small 3D scene offscreen and checks two things: that each antialiasing mode takes
 * effect in the very next frame, and that the renderer drops the picture of a camera view that is
 * no longer shown. Smoothing is measured by counting distinct colours, since blended edges add
 * shades that flat faces do not have.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/render/Antialiasing.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "platform/window/Window.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace fh {
namespace {

/// Draws a turned cube, whose edges cross the pixels aslant, in small frames off the screen.
class WorldRendererTest : public EngineTest {
protected:
    WorldRendererTest() {
        UseFixture("models");
        Screen::SetSize(120, 120);
        Spawn(R"(<Object tag="MainCamera" position="0 0 -10"><Camera _fieldOfView="30" _background="#000"/></Object>)");
        Spawn(R"(<Object rotation="20 30 10" scale="3 3 3"><MeshRenderer _mesh="SampleCube"/></Object>)");
    }
    // The mode is a setting outside the fixture, so the tests that follow would inherit whatever
    // was used last.
    ~WorldRendererTest() override { SetAntialiasing(Antialiasing::Msaa4); }

    static std::size_t Colours(const Bitmap& frame) {
        std::set<std::uint32_t> seen;
        // Packs red, green and blue into one integer for the set, so pixels that differ in alpha
        // alone count as one colour.
        for (std::size_t at = 0; at < frame.pixels.size(); at += Bitmap::kChannels)
            seen.insert(
                static_cast<std::uint32_t>(frame.pixels[at] << 16 | frame.pixels[at + 1] << 8 | frame.pixels[at + 2]));
        return seen.size();
    }
};

TEST_F(WorldRendererTest, EachWayButNoneBlendsTheEdgesFromTheNextFrameOn) {
    // Unsmoothed, each pixel takes the colour of the cube, of the camera's background or of the screen's backdrop.
    const std::pair<Antialiasing, bool> cases[] = {
        {Antialiasing::Msaa4, true}, {Antialiasing::None, false}, {Antialiasing::Fxaa, true},
        {Antialiasing::None, false}, {Antialiasing::Msaa4, true},
    };
    Window window(Window::Mode::Offscreen);
    for (const auto& [way, smooth] : cases) {
        SetAntialiasing(way);
        const std::size_t colours = Colours(window.GetRenderer().Capture());
        if (smooth)
            EXPECT_GE(colours, 6u) << static_cast<int>(way);
        else
            EXPECT_EQ(colours, 3u);
    }
}

TEST_F(WorldRendererTest, APictureIsLetGoOnceNoScreenShowsIt) {
    Window window(Window::Mode::Offscreen);
    const Ref<GameObject> view = Spawn(R"(<Object name="C" anchor="fill"><Canvas/>
        <Object name="Picture" size="300 300"><CameraView _cameraTag="MainCamera"/></Object></Object>)");
    window.GetRenderer().Capture();
    ASSERT_NE(WorldRenderer::Current(), nullptr);
    EXPECT_EQ(WorldRenderer::Current()->KeptPictures(), 1u);

    view->GetTransform().Find("Picture")->SetActive(false);
    // Hiding the view is not enough for this check: a frame has to be captured after it before the
    // count of kept pictures is read.
    window.GetRenderer().Capture();
    EXPECT_EQ(WorldRenderer::Current()->KeptPictures(), 0u);
}

} // namespace
} // namespace fh

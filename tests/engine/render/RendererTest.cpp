/*
 * Renders interface markup into an offscreen window and judges the result by single pixels, by
 * counts of lit pixels and by the side of the texture atlas. A test builds its objects with Show,
 * changes them, calls Draw to refresh _frame, and then reads that frame with At or LitPixels. The
 * atlas tests feed the renderer new white sprites until it has to grow or start again, and check
 * that the picture stays right meanwhile.
 */
#include "engine/render/Renderer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "platform/window/Window.h"
#include "tests/support/EngineTest.h"

namespace fh {
namespace {

/// Draws small frames off the screen and reads their pixels.
class RendererTest : public EngineTest {
protected:
    // The canvas is 1920 units high, so at 480 pixels one pixel covers 4 units. Sample points
    // closer than that to an edge could fall on the wrong side.
    RendererTest() {
        UseFixture("canvas");
        Screen::SetSize(270, 480);
    }

    // The black image fills the canvas behind the children, so a spot that nothing covers reads
    // "000". The canvas object is returned, and children are looked up by name from it.
    static Ref<GameObject> Show(std::string_view children) {
        return Spawn(
            fmt::format(R"(<Object name="C" anchor="fill"><Canvas/><Image color="#000"/>{}</Object>)", children));
    }

    // At and LitPixels read the frame kept here, so a change to the scene is invisible to them
    // until Draw runs again.
    void Draw() { _frame = _window.GetRenderer().Capture(); }

    /// The colour at that offset from the canvas's centre, as three hexadecimal digits.
    std::string At(float x, float y) const {
        const glm::ivec2 pixel = Screen::FromCanvas(Screen::CanvasSize() / 2.0f + Vec2(x, y));
        // Canvas heights count upwards and bitmap rows downwards, hence the flip. Dividing by 16
        // keeps the upper half of each channel, which hides small rounding differences: 102
        // becomes 6.
        const std::uint8_t* color = _frame.At(pixel.x, _frame.height - 1 - pixel.y);
        return fmt::format("{:x}{:x}{:x}", color[0] / 16, color[1] / 16, color[2] / 16);
    }

    int LitPixels() const {
        int count = 0;
        // Steps from pixel to pixel and looks at red alone, which is enough to tell light text
        // from the black ground.
        for (std::size_t red = 0; red < _frame.pixels.size(); red += Bitmap::kChannels)
            count += _frame.pixels[red] > 128;
        return count;
    }

    // Built after the EngineTest base and before the constructor's body, so the window already
    // exists when the screen size is set. It is also destroyed before the base.
    Window _window{Window::Mode::Offscreen};
    Bitmap _frame;
};

TEST_F(RendererTest, DrawsShapesIconsMasksAndFades) {
    Show(R"(<Object name="Frame" at="0 600" size="400 200"><Image sprite="test_frame"/></Object>
        <Object name="Flag" size="400 400"><Image sprite="test_flag"/></Object>
        <Object name="Mask" at="0 -600" size="200 200"><RectMask/><CanvasGroup alpha="0.4"/>
          <Object name="Big" size="600 600"><Image color="#f00"/></Object></Object>)");
    Draw();
    EXPECT_EQ(At(0, 600), "0f0");
    // The frame spans -200 to 200 across and 500 to 700 up. This point lies 5 units inside the
    // left edge, on the border; the next lies 2 units from both edges, where the rounding has cut
    // the corner away.
    EXPECT_EQ(At(-195, 600), "00f");
    EXPECT_EQ(At(-198, 698), "000") << "the corner is round";
    EXPECT_EQ(At(0, 50), "f00");
    EXPECT_EQ(At(0, -50), "00f");
    // Inside the 400 by 400 object but outside the drawn flag, which is not stretched to fill the
    // square.
    EXPECT_EQ(At(0, 150), "000") << "the icon keeps its shape";
    // The mask ends at 100 on either side, although the red image within is 600 wide. An alpha of
    // 0.4 over black leaves 255 * 0.4 = 102, hex 66, so the first digit is 6.
    EXPECT_EQ(At(90, -600), "600");
    EXPECT_EQ(At(110, -600), "000");
    EXPECT_LE(_window.GetRenderer().DrawCalls(), 4);
}

TEST_F(RendererTest, FillsShowTheirShare) {
    const Ref<Image> image =
        Show(R"(<Object name="I" size="400 400"><Image/></Object>)")->GetTransform().Find("I")->GetComponent<Image>();
    // The digits stand for the quarters clockwise from the top right. A radial fill starts at the
    // top and runs clockwise, a horizontal one starts at the left and a vertical one at the
    // bottom.
    const std::tuple<FillMethod, float, std::string_view> cases[] = {
        {FillMethod::Radial, 0, "0000"},      {FillMethod::Radial, 0.25f, "f000"},
        {FillMethod::Radial, 0.75f, "fff0"},  {FillMethod::Horizontal, 0.5f, "00ff"},
        {FillMethod::Vertical, 0.5f, "0ff0"},
    };
    for (const auto& [method, amount, quarters] : cases) {
        image->SetFillMethod(method);
        image->SetFillAmount(amount);
        Draw();
        EXPECT_EQ((std::string{At(99, 99)[0], At(99, -99)[0], At(-99, -99)[0], At(-99, 99)[0]}), quarters);
    }
}

TEST_F(RendererTest, RevealsATextCharacterByCharacter) {
    const Ref<Label> label =
        Show(R"(<Object name="L"><Label text="HHHH" fontSize="200"/></Object>)")->GetComponentInChildren<Label>();
    Draw();
    const int whole = LitPixels();
    // Without this, a label that draws nothing would pass, since 0 is near 0.
    ASSERT_GT(whole, 0);
    label->SetMaxVisibleCharacters(1);
    Draw();
    // Four equal letters light equal areas, so one is a quarter of the whole. The tolerance is a
    // quarter of a letter.
    EXPECT_NEAR(LitPixels(), whole / 4, whole / 16);
}

TEST_F(RendererTest, AWorldCanvasFacesTheCameraBetweenTheWorldAndTheScreen) {
    Spawn(R"(<Object name="Eye" tag="MainCamera" position="0 0 -10"><Camera _background="#00f"/></Object>)");
    Spawn(R"(<Object name="Fighter" position="1 1 0" rotation="0 90 0">
        <Object name="Bar" size="100 20" scale="0.01"><Canvas renderMode="WorldSpace"/><Image color="#f00"/></Object>
        </Object>)");
    Spawn(R"(<Object name="C" anchor="fill"><Canvas/>
        <Object name="Panel" anchor="fill-bottom" size="0 600"><Image color="#0f0"/></Object></Object>)");
    Draw();
    // The bar is 100 * 0.01 = 1 unit wide around x = 1, so it ends at 0.5 if it faces the camera.
    // Had it kept the fighter's quarter turn, it would be seen edge on. Subtracting half the
    // canvas gives the offset from the centre that At expects.
    const Vec2 leftEnd = Canvas::WorldToCanvas({0.5f, 1, 0}) - Screen::CanvasSize() / 2.0f;
    EXPECT_EQ(At(leftEnd.x + 10, leftEnd.y), "f00");
    EXPECT_EQ(At(leftEnd.x - 10, leftEnd.y), "00f");
    // The panel rises 600 units from the bottom at -960, so its top edge is at -360. These two
    // points lie 5 units either side of it.
    EXPECT_EQ(At(0, -355), "00f");
    EXPECT_EQ(At(0, -365), "0f0");
}

// Makes a new sprite on each call, so each one needs its own room in the atlas, even though they
// all look alike.
std::unique_ptr<Sprite> White() {
    return std::make_unique<Sprite>(Vec2(100), [](int width, int height) {
        Bitmap white(width, height);
        std::ranges::fill(white.pixels, 255);
        return white;
    });
}

TEST_F(RendererTest, GoesOnDrawingWhenTheAtlasOverflows) {
    Screen::SetSize(540, 960);
    const Ref<Image> image =
        Show(R"(<Object name="I" size="1000 1000"><Image/></Object>)")->GetTransform().Find("I")->GetComponent<Image>();
    for (int picture = 0; picture < 24; ++picture) {
        // The sprite lives for one round only, so the new one has to be set before Draw.
        // Twenty-four pictures, of which four fill the first atlas, force it to overflow several
        // times.
        const std::unique_ptr<Sprite> sprite = White();
        image->SetSprite(sprite.get());
        Draw();
        ASSERT_EQ(At(0, 0), "fff") << picture;
    }
}

TEST_F(RendererTest, TheAtlasGrowsForAFrameThatNeedsItAndStartsSmallAgainOnceFull) {
    Screen::SetSize(540, 960);
    // Pictures of 500 pixels: four fill the first atlas.
    constexpr int kShown = 5;
    std::string objects;
    for (int index = 0; index < kShown; ++index)
        objects += fmt::format(R"(<Object name="I{}" size="1000 1000"><Image/></Object>)", index);
    const Transform& root = Show(objects)->GetTransform();
    // The images are given plain pointers; this list owns the sprites and keeps them alive across
    // the frames.
    std::vector<std::unique_ptr<Sprite>> sprites;
    const auto showNew = [&](int index) {
        root.Find(fmt::format("I{}", index))->GetComponent<Image>()->SetSprite(sprites.emplace_back(White()).get());
    };
    const Renderer& renderer = _window.GetRenderer();
    // Read before anything is drawn, so it is the starting side that the atlas must return to.
    const int smallest = renderer.AtlasSide();
    for (int index = 0; index < kShown; ++index)
        showNew(index);
    Draw();
    ASSERT_GT(renderer.AtlasSide(), smallest);

    for (int index = 1; index < kShown; ++index)
        root.Find(fmt::format("I{}", index))->SetActive(false);
    // One picture per frame would fit the small atlas, but each is new and uses up more of the
    // grown one, until it is full and starts again small. The limit of 24 ends the loop if that
    // never happens, and the check below then fails.
    for (int frame = 0; frame < 24 && renderer.AtlasSide() != smallest; ++frame) {
        showNew(0);
        Draw();
        ASSERT_EQ(At(0, 0), "fff") << frame;
    }
    EXPECT_EQ(renderer.AtlasSide(), smallest);
}

TEST_F(RendererTest, AGrownAtlasStartsSmallAgainOnceTheFramesNeedLittleOfIt) {
    Screen::SetSize(540, 960);
    // Four pictures of 500 pixels fill the first atlas; a small one leaves most of it free.
    std::string objects = R"(<Object name="Small" size="100 100"><Image/></Object>)";
    for (int index = 0; index < 4; ++index)
        objects += fmt::format(R"(<Object name="I{}" size="1000 1000"><Image/></Object>)", index);
    const Transform& root = Show(objects)->GetTransform();
    std::vector<std::unique_ptr<Sprite>> sprites;
    const auto show = [&](const std::string& name) {
        root.Find(name)->GetComponent<Image>()->SetSprite(sprites.emplace_back(White()).get());
    };
    show("Small");
    for (int index = 0; index < 4; ++index)
        show(fmt::format("I{}", index));
    const Renderer& renderer = _window.GetRenderer();
    const int smallest = renderer.AtlasSide();
    Draw();
    const int grown = renderer.AtlasSide();
    ASSERT_GT(grown, smallest);

    for (int index = 0; index < 4; ++index)
        root.Find(fmt::format("I{}", index))->SetActive(false);
    // Nothing new is drawn, so the atlas never fills: only what the frames need can bring it back.
    int frames = 0;
    // Stops at the first frame that changes the side. The picture is checked in that frame as
    // well, since the small sprite has to find its place in the new atlas.
    for (; frames < 200 && renderer.AtlasSide() == grown; ++frames) {
        Draw();
        ASSERT_EQ(At(0, 0), "fff") << frames;
    }
    EXPECT_EQ(renderer.AtlasSide(), smallest);
    EXPECT_GT(frames, 1) << "a frame that needed the room is followed by some before the atlas shrinks";
    // One more frame after the change, drawn from the small atlas without a change of size.
    Draw();
    EXPECT_EQ(At(0, 0), "fff");
}

} // namespace
} // namespace fh

#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "platform/window/Window.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

using enum CurrencyType;

/// A colour this close to the ink, channel by channel, reads as the same dark field.
constexpr int kInkTolerance = 40;
/// A frame whose fight shows this much dark field, or more, shows nothing.
constexpr double kEmptyShare = 0.9;
constexpr double kShotSeconds = 0.1;

/// Draws a frame every tenth of a second through each change of mode, as a player would see them.
class JoinsTest : public BattleTest {
protected:
    JoinsTest() {
        Screen::SetSize(270, 480);
        BootIntoBattle(*LoadSave("late"));
        Pass(2);
    }

    /// How much of the band where the fight stands, from a fifth to a half of the way down, is dark field.
    double DarkShare() {
        const Bitmap frame = _window.GetRenderer().Capture();
        const int top = frame.height / 5;
        const int bottom = frame.height / 2;
        int dark = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const std::uint8_t* pixel = frame.At(x, y);
                dark += std::abs(pixel[0] - kInk[0]) <= kInkTolerance &&
                        std::abs(pixel[1] - kInk[1]) <= kInkTolerance && std::abs(pixel[2] - kInk[2]) <= kInkTolerance;
            }
        }
        return static_cast<double>(dark) / ((bottom - top) * frame.width);
    }

    /// Fails on every frame of the next `seconds` that shows no fight, no picture and no name.
    void Watch(std::string_view join, double seconds) {
        for (double at = 0; at < seconds; at += kShotSeconds) {
            Pass(kShotSeconds);
            EXPECT_LT(DarkShare(), kEmptyShare) << fmt::format("{}, {:.1f} s in", join, at);
        }
    }

    void Press(std::string_view target) const {
        ASSERT_TRUE(PassUntil([&] { return CanTap(target); }, 20)) << target;
        Tap(target);
    }

    static constexpr std::array<int, 3> kInk = {0x17, 0x1a, 0x2e};
    Window _window{Window::Mode::Offscreen};
};

TEST_F(JoinsTest, NoFrameIsEmptyOnTheWayIntoADungeonOrTheRaidOrBackHome) {
    SetBalance(Key_CoinMode, 2);
    SetBalance(Dragon_Raid_Key, 1);
    ASSERT_LT(DarkShare(), kEmptyShare) << "the battle itself";

    Press("DungeonButton");
    Pass(0.5);
    Press("CoinDungeon/Details/Ways/Enter");
    Watch("into the coin dungeon", 2);
    Press("QuitModeButton");
    Watch("home from a dungeon that was left", 2.5);

    Press("DungeonButton");
    Pass(0.5);
    Press("CoinDungeon/Details/Ways/Enter");
    ASSERT_TRUE(SlayUntil([] { return Sees("CollectReward"); }));
    Press("CollectReward");
    Watch("home from a won dungeon", 2);
    Press("Close");

    Press("RaidButton");
    Pass(0.5);
    Press("EnterRaid");
    Watch("into the raid", 2);
    KillAll("Player");
    Watch("home from the raid", 4);
}

} // namespace
} // namespace fh

/*
 * Takes the dungeons and the raid from their screens into battle and back, and checks keys, prizes
 * and progress on the way. The fixture boots a late save into battle, Press waits for a control
 * before tapping it, and Reaches waits for the fight itself. One test runs once for each of four
 * dungeons, which differ in panel, mode and the two kinds of key.
 */
#include "framework/core/BigString.h"
#include "game/battle/modes/EnemyPowerMng.h"
#include "game/screens/features/dungeons/DungeonUIModal.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

using enum CurrencyType;

class DungeonScreensTest : public BattleTest {
protected:
    DungeonScreensTest() {
        BootIntoBattle(*LoadSave("late"));
        Pass(2);
    }

    void Press(std::string_view target) const {
        // A control may be covered while screens or battles change, so up to 20 s are allowed. A
        // failure ends this helper but not the calling test.
        ASSERT_TRUE(PassUntil([&] { return CanTap(target); }, 20)) << target;
        Tap(target);
        Pass(0.4);
    }

    static bool Reaches(GameMode mode) {
        return PassUntil(
            [mode] { return Session().CurrentMode() == mode && Session().Battle() && !Living("Enemy").empty(); }, 30);
    }

    static void LoseUntil(std::string_view target) {
        EXPECT_TRUE(PassUntil([&] {
            // The kill is repeated at every check, so units that arrive later fall too.
            KillAll("Player");
            return Sees(target);
        }));
    }
};

struct Dungeon {
    std::string panel;
    GameMode mode;
    CurrencyType key;
    CurrencyType adKey;
};

// GoogleTest finds this by its name and prints the panel in messages in place of raw bytes.
void PrintTo(const Dungeon& dungeon, std::ostream* out) {
    *out << dungeon.panel;
}

class EachDungeonTest : public DungeonScreensTest, public testing::WithParamInterface<Dungeon> {
protected:
    static std::string Part(std::string_view path) { return fmt::format("{}/Details/{}", GetParam().panel, path); }
};

INSTANTIATE_TEST_SUITE_P(
    All, EachDungeonTest,
    testing::Values(Dungeon{"CoinDungeon", GameMode::COIN_DUNGEON_MODE, Key_CoinMode, Key_CoinMode_Ads},
                    Dungeon{"CashDungeon", GameMode::CASH_DUNGEON_MODE, Key_CashMode, Key_CashMode_Ads},
                    Dungeon{"ShardDungeon", GameMode::HERO_SHARE_DUNGEON_MODE, Key_ShareMode, Key_SharenMode_Ads},
                    Dungeon{"RuneDungeon", GameMode::MAGE_RUNE_MODE, Key_MagicRune, Key_MagicRune_Ads}),
    [](const auto& info) { return info.param.panel; });

TEST_P(EachDungeonTest, IsWonSweptQuitAndLost) {
    const auto& [panel, mode, key, adKey] = GetParam();
    // The copied Cell still refers to the value in the save: setting it here changes the game, and
    // the last check reads the game's progress through it.
    const Cell<int> won = Save().HeigestGameMode().At(mode);
    won.Set(20);
    SetBalance(key, 2);
    SetBalance(adKey, 2);

    Press("DungeonButton");
    // With 20 levels won the screen offers level 21, which cannot be swept before it is won.
    EXPECT_FALSE(CanTap(Part("Ways/Sweep")));
    Press(Part("Ways/Enter"));
    ASSERT_TRUE(SlayUntil([] { return Sees("CollectReward"); }));
    Press("CollectReward");
    EXPECT_EQ(TextOf(Part("Keys")), "1/2");
    EXPECT_EQ(TextOf(Part("Selector/Level")), "22");

    Press(Part("Selector/Easier"));
    // Levels count from 0 here and from 1 on the screen. Winning 21 moved the selector to 22,
    // Easier goes back to 21, and its reward is found under 20.
    const auto [prize, amount] = *The<EnemyPowerMng>()->GetRewardAtLevel(20, mode)._CurrencyReward.begin();
    SetBalance(prize, 0);
    Tap(Part("Ways/Sweep"));
    EXPECT_GE(Balance(prize), static_cast<double>(amount));
    Press("CollectReward");
    // The win and the sweep took one key each, so the entry by key is gone and the ads remain.
    EXPECT_FALSE(Sees(Part("Ways/Enter")));

    Press(Part("Ways/EnterByAd"));
    ASSERT_TRUE(Reaches(mode));
    Press("QuitModeButton");
    ASSERT_TRUE(Reaches(GameMode::NORMAL_MODE));

    Press("DungeonButton");
    Press(Part("Ways/EnterByAd"));
    ASSERT_TRUE(Reaches(mode));
    LoseUntil("LosePopupUIModal");
    // Quitting and losing both use up an ad key, and neither raises the progress of 21.
    EXPECT_EQ(std::tuple(Balance(key), Balance(adKey), won.Value()), std::tuple(0, 0, 21));
}

TEST_F(DungeonScreensTest, TheWorldScreenStepsAsideForTheFightAndReturns) {
    Save().HeigestGameMode().At(GameMode::CASH_DUNGEON_MODE).Set(60);
    Press("WorldBarButton");
    The<DungeonUIModal>()->PlayGameMode(GameMode::CASH_DUNGEON_MODE, 60);
    EXPECT_EQ(TextOf("Running/Name"), "Crystal Cave - 61");
    ASSERT_TRUE(Reaches(GameMode::CASH_DUNGEON_MODE));
    Press("QuitModeButton");
    // The dungeon panel has to be back by itself after the fight, as nothing here opens it again.
    Press("CashDungeon/Details/Ways/Enter");
    EXPECT_FALSE(Sees("World/RootUI"));
    EXPECT_TRUE(Reaches(GameMode::CASH_DUNGEON_MODE));
}

TEST_F(DungeonScreensTest, ARaidPaysItsCashOnceOrDoubledAndEntersTheLeaderboard) {
    SetBalance(Dragon_Raid_Key, 1);
    SetBalance(Dragon_Raid_Key_Ads, 1);
    Save()._playerName = "<color=red>Me";
    Press("RaidButton");
    // The entry by key is claimed once, and the entry by ad is claimed doubled.
    for (const auto& [entry, claim, factor] :
         {std::tuple{"EnterRaid", "RaidOk", 1}, {"EnterRaidByAd", "RaidClaimTwice", 2}}) {
        Press(entry);
        ASSERT_TRUE(Reaches(GameMode::DARK_DRAGON_MODOE));
        Pass(5);
        LoseUntil("RaidOk");
        Pass(3);
        const std::string listed = TextOf("Currencies/Cash");
        // Emptying the balance leaves just the payout in it. Divided by the factor it must read
        // like the amount listed, so a doubled 200 would match a listed 100.
        SetBalance(Cash, 0);
        Press(claim);
        ASSERT_TRUE(PassUntil([] { return Balance(Cash) > 0; }));
        EXPECT_EQ(BigString::ToUIString(Balance(Cash) / factor), listed);
    }
    EXPECT_EQ(Balance(Dragon_Raid_Key) + Balance(Dragon_Raid_Key_Ads), 0);

    Press("RaidButton");
    Press("LeaderboardButton");
    // The tag in the name must be shown as plain text, beside the raid score from the save.
    EXPECT_EQ(TextOf("Content/LeaderboardRow"), fmt::format("<color=red>Me {}", Save()._leaderBoadDragonRaid));
    EXPECT_FALSE(Sees("Fetching"));
}

} // namespace
} // namespace fh

/*
 * Plays battles through from start to win, defeat, timeout or quitting, and checks the mode,
 * stage, rewards and popups that follow. SlayUntil and KillAll force an outcome, while StandOff
 * keeps both sides from reaching one. Much of what follows an outcome happens after a delay, so
 * many tests act again inside that delay and then require that a single battle is left in the
 * right mode. Stages, waves and levels count from 0, though the texts shown to the player count
 * stages from 1.
 */
#include "engine/ui/Slider.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/CombatMessages.h"
#include "game/battle/modes/DardDragonMode.h"
#include "game/battle/modes/EnemySpawner.h"
#include "game/data/BattleDataMng.h"
#include "game/progression/TutorialChanged.h"
#include "game/screens/home/PowerPanel.h"
#include "game/screens/home/hud/LosePopupUIModal.h"
#include "tests/support/BattleTest.h"

namespace fh {
namespace {

using enum GameMode;

constexpr const char* kEnemy = GlobalConfig::ENEMY_TAG;
constexpr const char* kPlayer = GlobalConfig::PLAYER_TAG;

class SessionTest : public BattleTest {
protected:
    // Between two battles there may be no battle or more than one mode object, so all three
    // conditions must hold together. Tests mostly wait for this with PassUntil.
    static bool RunsNormally() {
        return Session().CurrentMode() == NORMAL_MODE && Session().Battle() && ModeCount() == 1;
    }
    static bool EnemiesStand() { return !Living(kEnemy).empty(); }
    /// Keeps the fight undecided.
    static void Pacify() {
        // Both sides are switched off, so neither can win or lose.
        for (const Ref<CharacterBase>& fighter : FindObjectsOfType<CharacterBase>())
            fighter->SetActive(false);
    }
    // Pacify runs inside the condition, so it is repeated at each check and also catches fighters
    // that entered since the last one. Returns whether the condition came true in time.
    static bool StandOffUntil(const std::function<bool()>& condition, double seconds) {
        return PassUntil(
            [&] {
                Pacify();
                return condition();
            },
            seconds);
    }
    // A condition that is never true makes the wait last the whole time, so its false result means
    // nothing and is dropped.
    static void StandOff(double seconds) {
        StandOffUntil([] { return false; }, seconds);
    }
};

TEST_F(SessionTest, NothingSpawnsOnAFirstLaunchUntilAChapterIsComplete) {
    const auto save = Veteran(0);
    // Marks the save as a first launch, which holds the enemies back until the tutorial's message
    // is published below.
    save->_GameSesion = 0;
    BootIntoBattle(*save);
    EXPECT_FALSE(PassUntil(EnemiesStand, 5));
    Broker::Publish(TutorialChanged{false});
    EXPECT_TRUE(PassUntil(EnemiesStand, 5));
}

TEST_F(SessionTest, OnlyTheFirstWinOfAStagePaysAndAdvances) {
    BootIntoBattle(*Veteran(4));
    // Round figures make the payout easy to trace: stage 4 pays 100 + 4 * 10 = 140, and the
    // balance starts at 0.
    The<BattleDataMng>()->_baseReward = {{CurrencyType::Star_stone, 100}};
    The<BattleDataMng>()->_increasePerLvl = {{CurrencyType::Star_stone, 10}};
    SetBalance(CurrencyType::Star_stone, 0);
    ASSERT_TRUE(SlayUntil([] { return Wave() == LastWave(); }));
    EXPECT_TRUE(SeesWithin("BossWarning", 1));
    ASSERT_TRUE(SlayUntil([] { return Stage() == 5; }));
    Step(20);
    EXPECT_EQ(Save().HeigestState().Value(), 5);
    EXPECT_EQ(Balance(CurrencyType::Star_stone), 140);
    EXPECT_EQ(TextOf("StageWinPanel"), "YOU HAVE WON STAGE 5 +140");
    EXPECT_EQ(Session().Battle()->Map()->GetName(), "MapDesert");

    Enter(NORMAL_MODE, 1, 99);
    // Winning a stage that lies behind the player must lead back to stage 5, the highest reached,
    // and leave the balance at 140.
    ASSERT_TRUE(SlayUntil([] { return Stage() != 1; }));
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Balance(CurrencyType::Star_stone), 140);
}

TEST_F(SessionTest, AKillPaysMoreThanAnIntHolds) {
    BootIntoBattle(*Veteran(2));
    SetBalance(CurrencyType::Coin, 0);
    // 2^33 is 8589934592, about four times the largest 32-bit int. As a power of two it is exact
    // in a float and a double, so the balances can be compared for equality.
    Broker::Publish(EnemyDieEvent{0x1p33f});
    EXPECT_EQ(Balance(CurrencyType::Coin), 0x1p33);
}

TEST_F(SessionTest, ADefeatFallsBackToAWaveThatRepeats) {
    BootIntoBattle(*Veteran(3));
    const int bossWave = LastWave();
    struct Case {
        int stage, wave, loopStage, loopWave;
    };
    // A lost ordinary wave falls back to the first wave of the stage before, a lost boss wave to
    // the wave just before the boss. Stage 0 has nothing before it and repeats its own first wave.
    for (const Case lost : {Case{0, 0, 0, 0}, Case{3, 1, 2, 0}, Case{3, bossWave, 3, bossWave - 1}}) {
        Enter(NORMAL_MODE, lost.stage, lost.wave);
        KillAll(kPlayer);
        EXPECT_TRUE(SeesWithin("LosePopupUIModal", 1));
        Pass(1.4);
        EXPECT_EQ(Stage(), lost.loopStage);
        EXPECT_EQ(Wave(), lost.loopWave);
        EXPECT_FALSE(Living(kPlayer).empty());
        // Closed so that the next case waits for a popup of its own and does not find this one.
        Tap("LosePopupUIModal/RootUI/Window/Close");
    }
    const double end = Time::Now() + 40;
    // Slaying ends either when the wave changes or when 40 seconds have passed. The second
    // comparison tells these apart, so only a wave that really moved on fails the test.
    EXPECT_FALSE(SlayUntil([&] { return Wave() != bossWave - 1 || Time::Now() > end; }) && Wave() != bossWave - 1);

    Tap("FireBossButton");
    // A second call straight after the tap must not start a second battle; RunsNormally checks
    // that one mode is left.
    Session().FireBoss();
    Pass(1.5);
    EXPECT_TRUE(RunsNormally());
    EXPECT_EQ(Wave(), bossWave);
    EXPECT_FALSE(Sees("FireBossButton"));
}

TEST_F(SessionTest, AnArmyThatFellBetweenWavesStillLoses) {
    BootIntoBattle(*Veteran(3));
    // A signed count, taken down by one at each enemy's death. At 0 the first wave has fallen.
    auto left = std::ssize(Session().Battle()->BattleData()->_waveConfigs[0]._enemySpawnList);
    Broker::Subscribe<EnemyDieEvent>(&Session(), [&](const EnemyDieEvent&) { --left; });
    ASSERT_TRUE(SlayUntil([&] { return left == 0; }));
    // The army falls with no enemy of that wave left, so the defeat has to be noticed without one
    // standing.
    KillAll(kPlayer);
    EXPECT_TRUE(SeesWithin("LosePopupUIModal", 1.5));
}

TEST_F(SessionTest, ADungeonWinSpendsAKeyIfThereIsOneAndPaysOnce) {
    BootIntoBattle(*Veteran(3));
    struct Case {
        GameMode mode;
        CurrencyType key;
        double keys;
    };
    // The keys before each win cover more than one, exactly one and none. Without a key the
    // dungeon can still be won, and the balance stays at 0 instead of going to -1.
    for (const Case dungeon : {Case{CASH_DUNGEON_MODE, CurrencyType::Key_CashMode, 2},
                               Case{COIN_DUNGEON_MODE, CurrencyType::Key_CoinMode, 0},
                               Case{HERO_SHARE_DUNGEON_MODE, CurrencyType::Key_ShareMode, 1},
                               Case{MAGE_RUNE_MODE, CurrencyType::Key_MagicRune, 2}}) {
        SCOPED_TRACE(NameOf(dungeon.mode));
        Save()._GameSesion = 1;
        const Cell<int> highest = Save().HeigestGameMode()[dungeon.mode];
        // The record equals the level played, so the win raises it from 2 to 3, and the loop below
        // uses that as its sign of victory.
        highest.Set(2);
        SetBalance(dungeon.key, dungeon.keys);
        // The same dungeon is started three times in a row, and the later starts must replace the
        // earlier ones instead of adding to them.
        Session().StartBattle(dungeon.mode, 2, 0);
        Enter(dungeon.mode, 2);
        Enter(dungeon.mode, 2);
        EXPECT_EQ(ModeCount(), 1);
        ASSERT_TRUE(SlayUntil([&] { return highest.Value() == 3; }));
        EXPECT_EQ(Balance(dungeon.key), std::max(dungeon.keys - 1, 0.0));

        const auto [currency, amount] =
            *The<EnemyPowerMng>()->GetRewardAtLevel(2, dungeon.mode)._CurrencyReward.begin();
        // Read after the win is recorded and before waiting for the reward screen, so the
        // difference measured below is the reward alone.
        const double before = Balance(currency);
        ASSERT_TRUE(SeesWithin("CollectReward", 2));
        EXPECT_EQ(Balance(currency), before + static_cast<double>(amount));
        // Not by its own button: the bottom bar closes screens this way.
        UIModalManager::CloseTop();
        EXPECT_TRUE(PassUntil(RunsNormally, 1));
        EXPECT_EQ(Stage(), 3);
    }
}

TEST_F(SessionTest, QuittingAtAnyMomentAfterADungeonDefeatLeavesOneNormalBattle) {
    BootIntoBattle(*Veteran(3));
    SetBalance(CurrencyType::Key_CashMode, 2);
    // The delays run from none to 1.6 seconds, so that quitting falls at different points of what
    // follows a defeat.
    for (const double seconds : {0.0, 0.4, 1.3, 1.49, 1.6}) {
        SCOPED_TRACE(seconds);
        Enter(CASH_DUNGEON_MODE, 0);
        KillAll(kPlayer);
        Pass(seconds);
        Session().ForceQuitGameMode();
        // Quitting twice must have the same effect as quitting once.
        Session().ForceQuitGameMode();
        Pass(3);
        EXPECT_TRUE(RunsNormally());
        EXPECT_FALSE(Sees("ModeCurtain"));
    }
    // Five defeats in a row have spent no key.
    EXPECT_EQ(Balance(CurrencyType::Key_CashMode), 2);
}

TEST_F(SessionTest, ADelayedStepLeavesALaterBattleAlone) {
    BootIntoBattle(*Veteran(3));
    KillAll(kPlayer);
    Pass(1.5);
    Session().FireBoss();
    // The dungeon is entered right after FireBoss, before any time passes, so whatever FireBoss
    // still has to do must not replace it.
    Enter(COIN_DUNGEON_MODE, 0);
    StandOff(2);
    EXPECT_EQ(Session().CurrentMode(), COIN_DUNGEON_MODE);

    KillAll(kPlayer);
    Enter(CASH_DUNGEON_MODE, 0);
    // With nobody fighting, the mode can change in these two seconds only through a step left over
    // from the defeat.
    StandOff(2);
    EXPECT_EQ(Session().CurrentMode(), CASH_DUNGEON_MODE);
    EXPECT_EQ(ModeCount(), 1);
}

TEST_F(SessionTest, TheCountdownAddsUpEachSecondAtItsOwnSpeed) {
    BootIntoBattle(*Veteran(3));
    Enter(COIN_DUNGEON_MODE, 0);
    const int limit = Saturate(Session().Battle()->BattleData()->_timer);
    // The odd half second keeps the check away from the moment at which the clock ticks.
    StandOff(11.5);
    EXPECT_EQ(TextOf("TimeLeft"), std::to_string(limit - 10));
    GlobalConfig::SetPauseBattle(true);
    StandOff(3);
    GlobalConfig::SetPauseBattle(false);
    GlobalConfig::SetBattleSpeed(GlobalConfig::kSpedUp);
    StandOff(2);
    // The 3 paused seconds take nothing off, while the 2 sped-up ones take 4: from limit - 10 to
    // limit - 14.
    EXPECT_EQ(TextOf("TimeLeft"), std::to_string(limit - 14));
    // Nobody falls while the fight stands off, so this popup can come only from the clock running
    // out, which counts as a defeat.
    ASSERT_TRUE(StandOffUntil([] { return static_cast<bool>(UIModalManager::Top().As<LosePopupUIModal>()); }, limit));
    EXPECT_TRUE(PassUntil(RunsNormally, 2));
}

TEST_F(SessionTest, ASpawnOfARestartedWaveComesToNothing) {
    BootIntoBattle(*Veteran(3));
    GlobalConfig::SetPauseBattle(true);
    KillAll(kEnemy);
    // The task is kept because the wave is restarted while the spawn is under way. It must still
    // finish, yet its Yeti must not join the new wave.
    const Task<> spawn = The<EnemySpawner>()->SpawnEnemy("Yeti", {}, 0, true);
    Session().Battle()->SetLoopAt(0);
    Step(5);
    EXPECT_TRUE(spawn.IsDone());
    for (const Ref<CharacterBase>& enemy : Living(kEnemy))
        EXPECT_FALSE(enemy->GetName().starts_with("Yeti"));
}

TEST_F(SessionTest, ARaidPaysByTheLevelReachedWonOrLostButNotWhenQuit) {
    BootIntoBattle(*Veteran(3));
    Save()._leaderBoadDragonRaid = 0;
    int total = 0;
    // Quitting comes last, when the total is already above 0, so a wrong payment and a wrong reset
    // would both show.
    for (const std::string_view ending : {"lost", "won", "quit"}) {
        SCOPED_TRACE(ending);
        UIModalManager::Instance()->CloseAllUIModal();
        Enter(DARK_DRAGON_MODOE, 1);
        ASSERT_TRUE(PassUntil(EnemiesStand, 2));
        const Ref<CharacterBase> dragon = Living(kEnemy).front();
        // Two hits lift the dragon from level 1 to 3. The bar's maximum is read again each time,
        // so the second hit is measured against the new level.
        for (int level = 1; level < 3; ++level)
            dragon->TakeDamage(Living(kPlayer).front(), Find<Slider>("RaidHealth")->GetMaxValue() * 4, false);
        EXPECT_EQ(TextOf("RaidTitle"), "Dark Dragon 3");
        // The bar is full after a hit of four times its length, so what is left over does not
        // carry into the next level.
        EXPECT_EQ(Find<Slider>("RaidHealth")->GetNormalizedValue(), 1);

        // Held by reference so that the rewards can be read after the fight has ended.
        const Ref<DardDragonMode> raid = The<DardDragonMode>();
        if (ending == "quit") {
            Session().ForceQuitGameMode();
        } else {
            KillAll(ending == "won" ? kEnemy : kPlayer);
            ASSERT_TRUE(PassUntil([&] { return raid->GetRewads().has_value(); }, 2));
            int cards = 0;
            for (const auto& [id, rolled] : raid->GetRewads()->_resultDict)
                cards += rolled._amount;
            EXPECT_EQ(cards, DardDragonMode::TOTAL_REWARD_ITEMS);
            EXPECT_EQ(raid->GetRewads()->_cashReward, 4500);
            // The squares of levels 1 to 3 make 14 for a raid: 14 after the loss, 28 after the win
            // and still 28 after quitting.
            total += 1 + 4 + 9;
        }
        EXPECT_TRUE(PassUntil(RunsNormally, 4));
        EXPECT_EQ(Save()._leaderBoadDragonRaid, total);
    }
}

TEST_F(SessionTest, ADefeatShortcutLeavesItsTargetOpen) {
    BootIntoBattle(*Veteran(12));
    KillAll(kPlayer);
    ASSERT_TRUE(SeesWithin("DefeatPower", 1));
    Pass(0.5);
    Tap("DefeatPower");
    Pass(0.5);
    // The panel must still be open after the defeat popup has gone and half a second has passed.
    EXPECT_TRUE(The<PowerPanel>()->IsActiveInHierarchy());
    EXPECT_FALSE(Sees("LosePopupUIModal"));
}

TEST_F(SessionTest, TheFirstSpeedUpIsFreeSurvivesARestartAndRunsOut) {
    BootIntoBattle(*Veteran(3));
    Tap("SpeedButton");
    EXPECT_EQ(GlobalConfig::BattleSpeed.Value(), GlobalConfig::kSpedUp);
    Save().X2SpeedTime.Set(65);
    // Minutes and seconds without a leading zero: 65 seconds read as 1:5.
    EXPECT_EQ(TextOf("SpeedButton"), "1:5");
    Restart();
    EXPECT_EQ(GlobalConfig::BattleSpeed.Value(), GlobalConfig::kSpedUp);
    Save().X2SpeedTime.Set(2);
    Pass(2.1);
    EXPECT_EQ(GlobalConfig::BattleSpeed.Value(), 1);

    Save().X2SpeedTime.Set(50);
    Save().Isx2Speed.Set(true);
    // Without its button the remaining time stays at 50 although the speed-up is on, so the
    // countdown depends on the button being there.
    DestroyImmediate(Find("SpeedButton"));
    Pass(2);
    EXPECT_EQ(Save().X2SpeedTime.Value(), 50);
}

TEST_F(SessionTest, BandsMultiplyStrengthButAddRewards) {
    BootIntoBattle(*Veteran(0));
    const auto power = Spawn(R"(<Object><EnemyPowerMng><_data><Item _mode="CASH_DUNGEON_MODE">
        <_levelConfig><Item _level="2" _hpMul="2" _atkMull="3" _atkSpdAdd="0.5" _bossHP="4" _rewardMul="2"/>
                      <Item _level="5" _hpMul="10" _atkMull="1" _atkSpdAdd="0.25" _rewardMul="3"/></_levelConfig>
        <_reward><Item _type="Cash" _value="10"/></_reward></Item></_data></EnemyPowerMng></Object>)")
                           ->GetComponent<EnemyPowerMng>();
    const auto at = [&](int level) {
        const EnemyConfigAtlevel config = power->GetConfigAtLevel(level, CASH_DUNGEON_MODE);
        return std::vector{config._hp,     config._atk,     config._atkSpd,
                           config._bossHP, config._bossAtk, config._rewardValue};
    };
    EXPECT_EQ(at(0), (std::vector<float>{1, 1, 1, 1, 1, 1}));
    // Level 4 takes two steps in the first band and two in the second: hit points 2 * 2 * 10 * 10
    // = 400, attack 3 * 3 * 1 * 1 = 9. The boss has 4 times the 400. Reward values are summed over
    // the levels, so they stay small.
    EXPECT_EQ(at(4), (std::vector<float>{400, 9, 0.5f, 1600, 9, 13}));
    // Levels past the last band are held at its end.
    EXPECT_EQ(at(99), at(5));
    // The base reward of 10 times the 13 above.
    EXPECT_EQ(power->GetRewardAtLevel(4, CASH_DUNGEON_MODE)._CurrencyReward.At(CurrencyType::Cash), 130u);
    // A mode without an entry in the data throws instead of paying nothing.
    EXPECT_THROW(power->GetRewardAtLevel(1, NORMAL_MODE), std::out_of_range);
}

} // namespace
} // namespace fh

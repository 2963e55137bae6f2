/*
 * Checks the home screen's buttons: which modal each one opens, when the battle is hidden behind
 * it, how the bottom bar swaps screens, and what stage progress unlocks. Start puts the wanted
 * stage into the middle save before booting from it, so locks see that stage from the first frame.
 * Results are read from the modal on top of UIModalManager and from what is visible or active in
 * the scene.
 */
#include "engine/script/ScreenReader.h"
#include "engine/world/FollowCamera.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/BattleMessages.h"
#include "game/screens/home/MainBottomHandler.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class HomeHubTest : public GameTest {
protected:
    void Start(int highestStage = 21) {
        const auto save = LoadSave("middle");
        save->HeigestState().Set(highestStage);
        save->CurrentState().Set(highestStage);
        Boot(*save);
        Pass(1);
    }

    void TapAndSettle(std::string_view target) {
        Tap(target);
        Pass(0.5);
    }

    // Gives the type name of the topmost modal, or an empty string when no modal is open.
    static std::string TopScreen() {
        const Ref<UIModal> top = UIModalManager::Top();
        return top ? std::string(top->GetType().name) : "";
    }
    static bool IsOpened(std::string_view button) { return Find<StateBtnHandler>(button)->Opened(); }
};

TEST_F(HomeHubTest, EachButtonOpensItsScreenAndFullScreensHideTheBattle) {
    struct Case {
        std::string button;
        std::string screen;
        bool full;
    };
    const Case cases[] = {
        {"DragonButton", "DragonUIModal", true},    {"MagicButton", "SkillUIModal", true},
        {"SummonButton", "SummonUIModal", true},    {"QuestsButton", "DailyQuestUIModal", true},
        {"PathButton", "BattlePassUIModal", true},  {"SettingsButton", "SettingUIModal", false},
        {"BoostButton", "BlessingUIModal", false},  {"LoginButton", "DayLoginUIModal", false},
        {"ArmyBarButton", "ArmyUIModal", false},    {"MagicBarButton", "SkillUIModal", true},
        {"ShopBarButton", "ShopUIModal", false},    {"HeroButton", "HeroesUIModal", true},
        {"GemsButton", "StoreUIModal", true},       {"StoreBarButton", "StoreUIModal", true},
        {"RaidButton", "DragonRaidUIModal", false}, {"WorldBarButton", "DungeonUIModal", false},
    };
    Start();
    // Home and camera are looked up once, while both are in use, so their state can still be read
    // when a full screen has switched them off.
    const Ref<GameObject> home = Find("MainUI");
    const auto camera = Find<FollowCamera>("MainCamera");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        TapAndSettle(each.button);
        EXPECT_EQ(TopScreen(), each.screen);
        EXPECT_EQ(home->IsActiveSelf(), !each.full);
        // A full screen pulls the far clip below 1, which leaves the camera next to nothing to
        // draw. Closing has to bring it back above 100.
        EXPECT_EQ(camera->GetFarClip() < 1, each.full);

        UIModalManager::CloseTop();
        Pass(0.5);
        // An assertion, because the next case taps a button that lives on the home screen.
        ASSERT_TRUE(home->IsActiveSelf());
        EXPECT_GT(camera->GetFarClip(), 100);
    }
}

TEST_F(HomeHubTest, TheBarSwapsScreensAndClosesThemAtASecondPress) {
    Start();
    TapAndSettle("ArmyBarButton");
    TapAndSettle("MagicBarButton");
    EXPECT_EQ(TopScreen(), "SkillUIModal");
    EXPECT_TRUE(IsOpened("MagicBarButton") && !IsOpened("ArmyBarButton"));
    EXPECT_FALSE(Sees("QuestWidget"));

    TapAndSettle("MagicBarButton");
    // An empty stack also shows that the army screen was replaced by the second button, not left
    // waiting underneath.
    EXPECT_EQ(TopScreen(), "");
    EXPECT_FALSE(IsOpened("MagicBarButton"));
    EXPECT_TRUE(Sees("QuestWidget"));
}

TEST_F(HomeHubTest, TheBarsButtonsLeaveForADungeonAndReturnWithTheCampaign) {
    using enum GameMode;
    Start();
    const Ref<GameObject> button = Find("StoreBarButton");
    // Two hiding modes in a row show that the button is set by the mode and not toggled by each
    // event. No time passes after Publish, so the change has to happen within it.
    const std::pair<GameMode, bool> steps[] = {
        {MAGE_RUNE_MODE, true}, {COIN_DUNGEON_MODE, false}, {DARK_DRAGON_MODOE, false}, {NORMAL_MODE, true}};
    for (const auto& [mode, shown] : steps) {
        Broker::Publish(BattleStaredEvent{._mode = mode});
        EXPECT_EQ(button->IsActiveSelf(), shown) << NameOf(mode);
    }
}

TEST_F(HomeHubTest, FeaturesOpenWithTheStagesAndTheDragonOfferEndsAfterThreeViews) {
    Start(2);
    EXPECT_EQ(TextOf("HeroButton/Lock"), "Unlock at stage 4");
    EXPECT_FALSE(Sees("DragonAdsButton") || Sees("QuestsButton"));
    EXPECT_FALSE(CanTap("DragonButton"));
    // Pressed by position, since CanTap has just reported the button as closed. The press must
    // leave the modal stack empty.
    player.Press(ScreenReader::CenterOf(*Find("DragonButton")));
    Pass(0.5);
    EXPECT_EQ(TopScreen(), "");
    EXPECT_TRUE(CanTap("SummonButton"));

    Save().HeigestState().Set(6);
    Step();
    EXPECT_TRUE(Sees("DragonAdsButton") && !Sees("HeroButton/Lock"));

    // Three views end the offer at once: no frame runs between the write and the check.
    Save()._dragonAdsData._numOfViewAds.Set(3);
    EXPECT_FALSE(Sees("DragonAdsButton"));
}

} // namespace
} // namespace fh

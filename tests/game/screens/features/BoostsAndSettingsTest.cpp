/*
 * Plays through the boost popup and the settings popup of a running game, from the home screen of
 * a mid-game save. The tests tap and type as a player would, and write to the live save where
 * waiting would take too long or a second device would be needed.
 */
#include "engine/scene/Scenes.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/GameTest.h"

namespace fh {
namespace {

class BoostsAndSettingsTest : public GameTest {
protected:
    BoostsAndSettingsTest() {
        Boot(*LoadSave("middle"));
        Pass(2);
    }

    void Open(std::string_view button) const {
        Tap(button);
        Pass(0.5);
    }

    void Rename(std::string_view name) const {
        Tap("NameField");
        player.Type(std::string(name));
        Tap("SaveName");
    }

    void SignIn() const {
        Tap("ConnectButton");
        // ASSERT leaves this helper alone, so after a failure here the calling test still runs on.
        ASSERT_TRUE(SeesWithin("AccountName"));
        Pass(0.5);
        Tap("AccountName");
        player.Type("Rowan");
        Tap("AccountPassword");
        player.Type("under the hill");
        Tap("AccountSignIn");
    }
};

TEST_F(BoostsAndSettingsTest, ABoostIsFreeOnceRunsOutAndThenNeedsAWholeAd) {
    const BlessingItem& boost = Save()._blessigData.GetData(BlessingType::HP_Boost);
    Open("BoostButton");
    EXPECT_EQ(TextOf("Boost_HP_Boost/Bonus"), "Health +50%");
    EXPECT_FALSE(Sees("Boost_HP_Boost/Activate/AdBadge"));
    Tap("Boost_HP_Boost/Activate");
    // 125 s are two minutes and 5 s, shown as "2m5sec".
    boost.RemainSecond.Set(125);
    EXPECT_EQ(TextOf("Boost_HP_Boost/Running/Clock/Timer"), "2m5sec");

    boost.RemainSecond.Set(1);
    ASSERT_TRUE(SeesWithin("Boost_HP_Boost/Activate/AdBadge", 4));
    Open("Boost_HP_Boost/Activate");
    // The ad is closed before its end, so the boost must stay off. The second try below lets the
    // ad run through.
    Open("CloseAd");
    EXPECT_FALSE(boost.IsActive.Value());

    Open(Reading("OK"));
    Tap("Boost_HP_Boost/Activate");
    EXPECT_TRUE(PassUntil([&] { return boost.IsActive.Value(); }));
}

TEST_F(BoostsAndSettingsTest, TheNameAndTheSoundAreKeptAndAnEmptyNameIsIgnored) {
    Open("SettingsButton");
    // A name of nothing but spaces counts as empty, and the one from the save stays.
    Rename("  ");
    EXPECT_EQ(Save()._playerName, "Maren");
    // The tag has to come back as typed after the restart, as part of the name and not as
    // formatting.
    Rename("<b>Ash");
    Tap("SoundSwitch");
    EXPECT_FALSE(The<AudioListener>()->IsEnabled());

    Restart();
    Pass(2);
    Open("SettingsButton");
    EXPECT_EQ(TextOf("PlayerName"), "<b>Ash");
    EXPECT_TRUE(Sees("SoundSwitch/Off"));
}

TEST_F(BoostsAndSettingsTest, LinkingShowsTheAccountAndASecondSaveCanTakeItsCopy) {
    Open("SettingsButton");
    SignIn();
    ASSERT_TRUE(SeesWithin(Reading("CONNECTED")));
    EXPECT_EQ(TextOf("PlayerName"), "Rowan");
    EXPECT_FALSE(CanTap("ConnectButton"));
    Pass(1);

    // With the link cleared, this save stands in for a second one that meets an account already in
    // use. The 777 is set after the first link, so it vanishes if the cloud copy replaces the
    // local data.
    Save()._linkedSocial.Set(eSocialLinkData::None);
    Save()._leaderBoadDragonRaid = 777;
    Tap("ConnectButton");
    ASSERT_TRUE(SeesWithin("TakeCloud"));
    Pass(0.5);
    Tap("TakeCloud");
    // The loading scene has to be seen first, or the wait for SettingsButton could be met by the
    // home screen that is about to go.
    EXPECT_TRUE(PassUntil([] { return Scenes::ActiveName() == "Loading"; }));
    ASSERT_TRUE(SeesWithin("SettingsButton"));
    EXPECT_NE(Save()._leaderBoadDragonRaid, 777);
}

} // namespace
} // namespace fh

/*
 * Boots the game on test doubles of its devices and checks the services around play: ads, sounds,
 * reminders, the rating dialog and the connection panel. The fixture switches a device on in its
 * constructor, so a test can replace a platform part before Start boots into the main scene. Ad
 * tests steer the network through its script and read the outcome from the task's answer, from the
 * messages gathered in watched and from the analytics file.
 */
#include "game/services/AudioMng.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/ads/AdsOvraMng.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/OvraAdsService.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/Analytics.h"
#include "platform/device/Device.h"
#include "platform/device/NotificationCenter.h"
#include "platform/device/ReviewFlow.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/BootTest.h"
#include "tests/support/TestCloud.h"

#include <gmock/gmock.h>

namespace fh {
namespace {

using enum PlayedAdsState;
using testing::ElementsAre;
using testing::HasSubstr;

struct Speaker : AudioOutput {
    void Play(const AudioClip& clip, const Playing&) override { heard.push_back(clip.address); }
    std::vector<std::string> heard;
};

struct Notifier : NotificationCenter {
    using NotificationCenter::NotificationCenter;
    void Show(const Notification& notification, const NotificationChannel&) override {
        shown.push_back(notification.text);
    }
    std::vector<std::string> shown;
};

struct OfflineDevice : Device {
    NetworkReachability Reachability() const override { return NetworkReachability::NotReachable; }
};

/// A device whose network the test takes away and gives back while the game runs.
struct SwitchableDevice : Device {
    NetworkReachability Reachability() const override {
        return offline ? NetworkReachability::NotReachable : Device::Reachability();
    }
    bool offline = false;
};

class ServicesTest : public BootTest {
protected:
    ServicesTest() { SwitchOn(); }

    // Boots to the main scene and half a second later starts to gather ad messages, so watched
    // holds what came after the boot. It returns void because ASSERT_TRUE can stand only in such a
    // function.
    void Start() {
        ASSERT_TRUE(BootsToMain());
        Pass(0.5);
        Broker::Subscribe<MessageAdsShowed>(nullptr, [this](const auto& message) { watched.push_back(message); });
    }

    // Writes the remote setting to the store before the first boot, then switches on and boots
    // again. The device goes in between the second SwitchOn and the second Start, so the boot that
    // the test goes on with already runs on it.
    void StartWithInterstitials(std::shared_ptr<Device> device = nullptr) {
        CloudStore(Platform::Get<Files>().PathOf("cloud.db")).SetSetting("AllowInterAds", "1");
        Start();
        SwitchOn();
        if (device)
            Platform::Replace<Device>(std::move(device));
        Start();
    }

    // Runs the game until the task is done, then reads its answer. Tests that call Result without
    // this claim that the answer is there at once.
    static PlayedAdsState Await(Task<PlayedAdsState> task) {
        EXPECT_TRUE(PassUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    static Ref<AdsService> Ads() { return The<AdsService>(); }
    static AdNetwork::Script& Script() { return Platform::Get<AdNetwork>().script; }
    static Task<PlayedAdsState> Reward() { return Ads()->PlayRewardAdsAsync(RewardAdsPlace::Reward_Summon); }
    static PlayedAdsState Interstitial() {
        return Await(Ads()->PlayInterstitialAdsAsync(InterAdsPlace::Inter_default));
    }
    static std::string Events() { return Platform::Get<Files>().Read(Analytics::kFileName).value_or(""); }

    std::vector<MessageAdsShowed> watched;
};

TEST_F(ServicesTest, AnAdWatchedToTheEndPaysOnceEvenWhenAskedForTwice) {
    Start();
    const Task<PlayedAdsState> play = Reward();
    EXPECT_EQ(Reward().Result(), Failed);
    Pass(4.8);
    EXPECT_FALSE(play.IsDone());
    EXPECT_TRUE(GameObject::Find("AdsLoading"));
    EXPECT_EQ(Await(play), Completed);
    EXPECT_EQ(watched.size(), 1u);
    EXPECT_LT(Ads()->TimeNoShowAds(), 0.1f);
    EXPECT_THAT(Events(), HasSubstr(R"("Ads_Showed_Reward_Summon","parameters":{"placement":"Reward_Summon"})"));
    Pass(1);
    EXPECT_FALSE(Sees("AdsLoading") || Sees("HouseAdCard") || Sees(Reading("No ads available")));
}

TEST_F(ServicesTest, AnAdThatIsClosedEarlyOrFailsPaysNothingAndTheNextOneWorks) {
    Start();
    const Task<PlayedAdsState> play = Reward();
    Pass(2);
    // The ad is on screen by now, so the fault meets a later load and not this one.
    Script().load = AdError::NoFill;
    Tap("CloseAd");
    EXPECT_EQ(Await(play), Failed);
    EXPECT_TRUE(SeesWithin(Reading("No ads available")));

    // Each fault is a whole new script, so nothing of the one before stays on. With the ad closed
    // early, that makes five attempts that pay nothing.
    for (const AdNetwork::Script& fault : {AdNetwork::Script{.load = AdError::NoFill},
                                           {.load = AdError::Offline},
                                           {.ending = AdEnding::Failed},
                                           {.ending = AdEnding::Unknown}}) {
        Script() = fault;
        EXPECT_EQ(Await(Reward()), Failed);
        EXPECT_FALSE(GameObject::Find("AdsLoading"));
    }
    EXPECT_TRUE(watched.empty());
    Script() = {};
    EXPECT_EQ(Await(Reward()), Completed);
}

TEST_F(ServicesTest, ANoAdsRightPaysAtOnceUntilItRunsOut) {
    Start();
    Save()._currencyData.AddCurrency(CurrencyType::No_ads_7day, 1);
    // Seven counted days still hold the right and an eighth ends it; the plain No_ads then holds
    // even with the count at 8.
    Save()._noAds7Day_count = 7;
    EXPECT_EQ(Reward().Result(), Completed);
    EXPECT_TRUE(watched.at(0).isNoAdsUser);
    EXPECT_THAT(Events(), testing::Not(HasSubstr("Ads_Showed")));

    Save()._noAds7Day_count = 8;
    EXPECT_FALSE(Ads()->IsNonAdsUser());
    Save()._currencyData.AddCurrency(CurrencyType::No_ads, 1);
    EXPECT_TRUE(Ads()->IsNonAdsUser());
}

TEST_F(ServicesTest, OnlyAnInterstitialThatIsAllowedShowsAndRestartsThePacing) {
    // Tells that no ad was shown: the expected answer came, the pacing clock was not restarted and
    // no close button turned up. Start passes half a second, so a clock left alone reads above
    // 0.4, while a show would have put it back to 0.
    const auto isSpared = [](PlayedAdsState answer) {
        return Interstitial() == answer && Ads()->TimeNoShowAds() > 0.4f && !SeesWithin("CloseAd", 0.2);
    };
    Start();
    EXPECT_TRUE(isSpared(Completed)) << "the remote setting is off";

    SwitchOn();
    const auto device = std::make_shared<SwitchableDevice>();
    StartWithInterstitials(device);
    Save().PurchaseData.IsPAU.Set(true);
    EXPECT_TRUE(isSpared(Completed));
    Save().PurchaseData.IsPAU.Set(false);
    device->offline = true;
    EXPECT_TRUE(isSpared(Failed));

    device->offline = false;
    // The answer comes while the ad is still on screen: the clock reads exactly 0 and the close
    // button can be seen afterwards.
    EXPECT_EQ(Interstitial(), Completed);
    EXPECT_EQ(Ads()->TimeNoShowAds(), 0);
    EXPECT_TRUE(SeesWithin("CloseAd", 0.2));
    EXPECT_FALSE(Sees("RewardNote"));
}

TEST_F(ServicesTest, InterstitialsComeBackAfterAFailedReload) {
    StartWithInterstitials();
    // The ad for the first request was loaded before this, so it still shows; the load that
    // follows it meets NoFill.
    Script() = {.load = AdError::NoFill, .ending = AdEnding::Completed};
    EXPECT_EQ(Interstitial(), Completed);
    Pass(1);
    Script().load = AdError::None;
    // With no ad in hand the request is turned away, although loading would work by now. A second
    // later one is ready again.
    EXPECT_EQ(Interstitial(), NotInit);
    Pass(1);
    EXPECT_EQ(Interstitial(), Completed);
}

TEST_F(ServicesTest, TheSecondNetworkPaysOnlyForACompletedShow) {
    OvraAdsService adapter;
    adapter.Init();
    Spawn("<Object><AdsOvraMng/></Object>");
    // What each ending gives through the adapter. The manager below answers with a plain yes or
    // no, so Skipped, Failed and Unknown all come out as false there.
    const std::pair<AdEnding, PlayedAdsState> cases[] = {{AdEnding::Failed, Failed},
                                                         {AdEnding::Skipped, Skip},
                                                         {AdEnding::Unknown, Failed},
                                                         {AdEnding::Completed, Completed}};
    for (const auto& [ending, expected] : cases) {
        Script().ending = ending;
        Pass(1);
        EXPECT_EQ(Await(adapter.PlayRewardAdsAsync(adapter.SummonAdsPlace(), "")), expected);

        ASSERT_TRUE(PassUntil([] { return AdsOvraMng::Instance()->IsRewardAdsReady(); }));
        std::vector<bool> answers;
        AdsOvraMng::Instance()->ShowRewardVideo([&](bool earned, int) { answers.push_back(earned); });
        Pass(1);
        EXPECT_THAT(answers, ElementsAre(expected == Completed));
    }
    EXPECT_EQ(Await(adapter.PlayRewardAdsAsync("unknown", "")), Failed);
}

TEST_F(ServicesTest, SoundsFollowTheSettingAndDoNotPileUp) {
    const auto speaker = std::make_shared<Speaker>();
    Platform::Replace<AudioOutput>(speaker);
    Start();
    SpawnOnCanvas(R"(<Object name="Knob" use="Button"/>)");
    The<AudioMng>()->PlayUISound(UISound::CashSound);
    The<AudioMng>()->PlayUISound(UISound::CashSound);
    Tap("Knob");
    Save()._setting.Sound.Set(false);
    The<AudioMng>()->PlayUISound(UISound::GoldSound);
    Save()._setting.Sound.Set(true);
    The<AudioMng>()->PlayUISound(UISound::UpgradeSound);
    // Three of five requests are heard: the second ui_cash, asked for right after the first, is
    // dropped, and the one made with the setting off is neither played nor kept for later.
    EXPECT_THAT(speaker->heard, ElementsAre("ui_cash", "ui_click", "ui_upgrade"));
}

TEST_F(ServicesTest, RemindersBeginWithTheNextThreeOClock) {
    // A start at 14:59 has its first reminder a minute later, while one at 15:00 sharp waits until
    // the next day.
    for (const auto& [start, first] : {std::pair(DateTime(2027, 1, 4, 14, 59), DateTime(2027, 1, 4, 15)),
                                       std::pair(DateTime(2027, 1, 4, 15), DateTime(2027, 1, 5, 15))}) {
        SwitchOn();
        WallClock::Set(start);
        Start();
        // A second center over the same files reads what was written, not what the running one has
        // in memory.
        const std::vector<Notification> stored = NotificationCenter(Platform::Get<Files>()).Scheduled();
        ASSERT_EQ(stored.size(), 8u);
        EXPECT_EQ(stored.front().fireTime, first);
        EXPECT_EQ(stored.back().fireTime, first + TimeSpan::FromDays(7));
    }
}

TEST_F(ServicesTest, OnlyAReminderThatFallsDueWhileMinimisedIsShown) {
    const auto notifier = std::make_shared<Notifier>(Platform::Get<Files>());
    Platform::Replace<NotificationCenter>(notifier);
    Start();
    const auto passHours = [](double hours) {
        WallClock::Set(WallClock::Now() + TimeSpan::FromHours(hours));
        Pass(2);
    };
    passHours(7);
    FrameLoop::SetPaused(true);
    passHours(5.9);
    EXPECT_TRUE(notifier->shown.empty());
    passHours(48);
    EXPECT_THAT(notifier->shown, ElementsAre("Login to claim offile reward!!!"));
}

TEST_F(ServicesTest, TheReviewIsAskedForUntilOneLaunchSucceeds) {
    /// Fails to launch until the test mends it, and then is the device's own flow.
    struct BrokenFlow : ReviewFlow {
        // Completed needs its fh:: here, since the using enum above makes the bare name mean the
        // ad state.
        Task<Offer> Request() override { return broken ? fh::Completed(Offer{}) : real->Request(); }
        Task<ReviewError> Launch(std::string info) override {
            return broken ? fh::Completed(ReviewError::ErrorLaunchingFlow) : real->Launch(std::move(info));
        }
        std::shared_ptr<ReviewFlow> real = ReviewFlow::CreateDefault();
        bool broken = true;
    };
    const auto flow = std::make_shared<BrokenFlow>();
    Platform::Replace<ReviewFlow>(flow);
    Start();
    The<InAppReviewManager>()->TryRequestReview();
    EXPECT_EQ(Logged("failed to launch: ErrorLaunchingFlow"), 1);

    flow->broken = false;
    The<InAppReviewManager>()->TryRequestReview();
    The<InAppReviewManager>()->TryRequestReview();
    Pass(1);
    EXPECT_EQ(FindObjectsOfType<ReviewDialog>().size(), 1u);
    Tap("Rate4");
    Tap("SendReview");
    Pass(1);
    EXPECT_THAT(Events(), HasSubstr(R"("stars":"4")"));
    The<InAppReviewManager>()->TryRequestReview();
    EXPECT_FALSE(SeesWithin("SendReview", 1));
}

TEST_F(ServicesTest, TheNoConnectionPanelFollowsTheNetworkAtEachCheck) {
    Spawn(R"(<Object><InternetChecking CheckingTime="2" _popup="Panel"/>
                                               <Object name="Panel" active="false"/></Object>)");
    Platform::Replace<Device>(std::make_shared<OfflineDevice>());
    // CheckingTime is two seconds: at 1.9 the panel is still hidden, at 2.1 it shows, and at 4.1
    // the check at 4 has hidden it again. Find passes over inactive objects, so it tells the two
    // states apart.
    Pass(1.9);
    EXPECT_FALSE(GameObject::Find("Panel"));
    Pass(0.2);
    EXPECT_TRUE(GameObject::Find("Panel"));
    Platform::Replace<Device>(Device::CreateDefault());
    Pass(2);
    EXPECT_FALSE(GameObject::Find("Panel"));
}

} // namespace
} // namespace fh

/*
 * Drives the game from switching on to the main scene and checks the road it takes: the language
 * settled or asked for, the intro or slide show, and entry without a cloud. SwitchOn takes a
 * device name, a cloud and a system language, and a name used again brings back what that device
 * had stored. Tests that compare Time::Now() with a figure count from the switching on, so a
 * slower step before that point shows up there.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Localization.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Canvas.h"
#include "game/startup/Boot.h"
#include "game/startup/IntroHelperMng.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Preferences.h"
#include "tests/support/BootTest.h"

#include <gmock/gmock.h>

namespace fh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A geolocation service with one answer.
struct Geolocation : HttpClient {
    Geolocation(Reply reply, int delayMs) : reply(std::move(reply)), delayMs(delayMs) {}

    // Ignores the address asked for. It reads reply after the wait, so the client must live until
    // the request ends.
    Task<Reply> Get(std::string) override {
        co_await Delay(delayMs);
        co_return reply;
    }

    Reply reply;
    int delayMs;
};

class StartupTest : public BootTest {
protected:
    static std::string StoredLanguage() { return Platform::Get<Preferences>().GetString(""); }
};

TEST_F(StartupTest, TheFirstStartSettlesTheLanguageOrAsks) {
    const Reply failure{Status::kNoAnswer, "down"};
    const Reply vietnam{Status::kOk, R"({"ip": 1, "country": "Vietnam", "country_code": "VN"})"};
    // A usable country settles matters at 0.8 s, be it by choosing vn or by showing the panel for
    // US, and so does a Japanese device although the lookup fails. A reply without country_code,
    // one that is not JSON or one that takes 3 s leaves the panel to come at 3.5 s.
    const struct {
        const char* device;
        Reply answer;
        int delayMs;
        /// Empty for the panel.
        const char* language;
        double seconds;
    } cases[] = {
        {"en", vietnam, 100, "vn", 0.8},
        {"en", {Status::kOk, R"({"country_code": "US"})"}, 100, "", 0.8},
        {"ja_JP.UTF-8", failure, 100, "jp", 0.8},
        {"de", failure, 100, "", 3.5},
        {"en", {Status::kOk, "<html>"}, 100, "", 3.5},
        {"en", {Status::kOk, R"({"country": "Vietnam"})"}, 100, "", 3.5},
        {"en", vietnam, 3000, "", 3.5},
    };
    for (const auto& each : cases) {
        // The position in the table names the device, so no case starts with a language another
        // one stored. It needs each to be a reference, as the address of a copy would not lie in
        // cases.
        const std::string name = std::to_string(&each - cases);
        SCOPED_TRACE(name);
        SwitchOn(name, "", each.device);
        Platform::Replace<HttpClient>(std::make_shared<Geolocation>(each.answer, each.delayMs));
        Scenes::LoadNow("Loading");
        PassUntil([] { return !StoredLanguage().empty() || Sees("LanguagePanel"); });
        EXPECT_NEAR(Time::Now(), each.seconds, 0.1);
        Pass(2);
        EXPECT_EQ(StoredLanguage(), each.language);
        EXPECT_EQ(Scenes::ActiveName(), *each.language ? "Main" : "Loading");
    }
}

TEST_F(StartupTest, ALaterStartAppliesTheChosenLanguageAndIsQuick) {
    SwitchOn("device", "", "de");
    Scenes::LoadNow("Loading");
    ASSERT_TRUE(SeesWithin("LanguagePanel"));
    Pass(0.5);
    Tap("Language_th");
    ASSERT_TRUE(ReachesMain());
    EXPECT_EQ(Save()._linkedSocial.Value(), eSocialLinkData::Link_Anonymous);

    SwitchOn();
    Boot::Start();
    // Leaves no room for a country lookup: the quickest first start above takes 0.8 s.
    EXPECT_TRUE(ReachesMain(0.2));
    EXPECT_EQ(Localization::Language().Value(), "th");
    EXPECT_EQ(Save()._GameSesion, 2);
    EXPECT_EQ(Logged("GetCountryFromIP"), 1);
}

TEST_F(StartupTest, TheLanguagePanelReachesEveryTabAndCoversNone) {
    SwitchOn("device", "", "de");
    Scenes::LoadNow("Loading");
    ASSERT_TRUE(SeesWithin("LanguagePanel"));
    // Three more than the panel shows at once, each a copy of the last tab.
    const Ref<GameObject> last = Find("Language_id");
    const std::vector<std::string> added{"Seventh", "Eighth", "Ninth"};
    for (const std::string& name : added)
        Instantiate(*last, last->GetTransform().GetParent())->SetName(name);
    Pass(0.5);
    for (const std::string& name : added)
        Tap(name);
    // The longer list must leave both buttons within reach.
    EXPECT_TRUE(CanTap("GuestSignIn"));
    EXPECT_TRUE(CanTap("AccountButton"));
}

TEST_F(StartupTest, ATabThatAButtonLiesOverIsReported) {
    SwitchOn("device", "", "de");
    Scenes::LoadNow("Loading");
    ASSERT_TRUE(SeesWithin("LanguagePanel"));
    Pass(0.5);
    // Nothing may be covered beforehand, or the report below would not prove that the move caused
    // it.
    EXPECT_THAT(ScreenReader().CoveredControls(), IsEmpty());

    // Up by two rows, onto the lowest row that shows.
    RectTransform& guest = Find("GuestSignIn")->GetRectTransform();
    guest.SetAnchoredPosition(guest.GetAnchoredPosition() + Vec2(0, 260));
    Pass(0.1);
    EXPECT_THAT(ScreenReader().CoveredControls(),
                ElementsAre(AllOf(HasSubstr("Languages/Content/Language_th lies under"), HasSubstr("GuestSignIn"))));
}

TEST_F(StartupTest, TheGameIsEnteredWithoutACloud) {
    for (const char* cloud : {"http://127.0.0.1:1", "/nowhere/store.db"}) {
        // A device name for each of the two, so the second does not start from the first one's
        // save.
        SwitchOn(cloud[0] == '/' ? "no store" : "no server", cloud);
        EXPECT_TRUE(BootsToMain(2)) << cloud;
        EXPECT_EQ(Save()._linkedSocial.Value(), eSocialLinkData::None);
    }
}

TEST_F(StartupTest, TheIntroPlaysOnceAndEntersTheGameByItself) {
    SwitchOn();
    Boot::Start();
    EXPECT_EQ(Scenes::ActiveName(), "Intro");
    EXPECT_TRUE(ReachesMain(10));

    SwitchOn("impatient");
    Boot::Start();
    Pass(0.3);
    Tap("SkipIntro");
    The<IntroHelperMng>()->EnterTheGame();
    EXPECT_TRUE(ReachesMain(2.5));
    // Lines with "-Pro :" contain "Pro :" too, so they are taken off again: five hits less three
    // would leave 2.
    EXPECT_EQ(Logged("Pro :") - Logged("-Pro :"), 2);

    SwitchOn("impatient");
    Boot::Start();
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
}

TEST_F(StartupTest, IntroStepsMoveAndAnimateTheirActors) {
    SwitchOn();
    // The xml delimiter is needed: the repeat pattern in the text holds a closing bracket followed
    // by a quote, which would end a plain raw string. The middle step switches Squad on and moves
    // it 4 units in one second, with an empty step before and after it.
    SpawnOnCanvas(R"xml(<Object name="Stage">
        <IntroHelperMng _next="Next" _skipAll="Skip" _Enter="Enter" LoadingMenu="Menu" mLoadingSlider="Menu"
                        MainGameSence="Loading">
          <StepSetup>
            <Item/>
            <Item><objectList><Item _go="Squad" isActive="true" IsMove="true" posMoveTo="4 0 0" _duration="1"
                                    _startAction="Run" _EndAction="Idle" isApplyForChild="true"/></objectList></Item>
            <Item/>
          </StepSetup>
        </IntroHelperMng>
        <Object name="Squad" active="false" position="0 0 0">
          <Object name="Actor"><Animator controller="Biped"/><IntroObject/></Object>
        </Object>
        <Object name="$(each)" repeat="Next, Skip, Enter" use="Button" active="false"/>
        <Object name="Menu" use="ProgressBar" active="false"/>
      </Object>)xml");
    Pass(1.2);
    // Squad is under way at 1.2 s and at rest by 2.2 s; the Animator sits on its child, which
    // isApplyForChild takes in.
    EXPECT_TRUE(The<Animator>()->GetBool("IsMoving"));
    Pass(1);
    EXPECT_FALSE(The<Animator>()->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(GameObject::Find("Squad")->GetTransform().GetLocalPosition().x, 4);
    ASSERT_TRUE(SeesWithin("Menu"));
    EXPECT_NEAR(Time::Now(), 4.3, 0.12);
}

TEST_F(StartupTest, ASlideShowFadesOnAndThenEntersTheGame) {
    SwitchOn();
    SpawnOnCanvas(R"(<Object name="Show">
        <GameIntroHelper ListStep="First Second" LoadingMenu="Menu" mLoadingSlider="Menu" MainGameSence="Loading"/>
        <Object name="First"><CanvasGroup/></Object>
        <Object name="Second" active="false"><CanvasGroup/></Object>
        <Object name="Menu" use="ProgressBar" active="false"/>
      </Object>)");
    // Second is still inactive at 4.2 s and fully faded in at 4.8 s.
    Pass(4.2);
    EXPECT_FALSE(GameObject::Find("Second"));
    Pass(0.6);
    EXPECT_EQ(GameObject::Find("Second")->GetComponent<CanvasGroup>()->GetAlpha(), 1);
    EXPECT_TRUE(PassUntil([] { return Scenes::ActiveName() == "Loading"; }));
    EXPECT_NEAR(Time::Now(), 8.1, 0.15);
    EXPECT_EQ(Platform::Get<Preferences>().GetInt("HasIntro"), 1);
}

} // namespace
} // namespace fh

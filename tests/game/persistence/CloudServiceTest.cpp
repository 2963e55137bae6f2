/*
 * Runs the booted game against a cloud store that the tests read and change directly, to check
 * what sign-in, uploads and the choice between two saves do to the local and the cloud copy.
 * SwitchOn puts a FlakyConnection between the device and that store, and a test names the
 * operation that shall fail once the device is on. The store belongs to the fixture, so it lasts
 * from one device or start to the next. A test has to set account before it uses StageInCloud,
 * which looks the copy up by that id.
 */
#include "game/persistence/cloud/CloudService.h"

#include "engine/core/Json.h"
#include "engine/ui/InputField.h"
#include "game/persistence/cloud/BackendCloudFunction.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/device/Analytics.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/BootTest.h"
#include "tests/support/TestCloud.h"

namespace fh {
namespace {

using namespace CloudProtocol;

// The wrong password used below also begins with "sherwood", so one search of the log covers both.
constexpr const char* kPassword = "sherwood-oak";

/// The real connection, but for one operation that gets no answer.
struct FlakyConnection : CloudConnection {
    Task<Reply> Open() override { return real->Open(); }
    Task<Reply> Send(Request request) override {
        // The failing request never reaches the real connection, so the store stays as it was.
        return request.operation == failing ? Completed(Reply{Status::kNoAnswer, "lost"}) : real->Send(request);
    }

    // Made together with the FlakyConnection, which in SwitchOn is after the device got the
    // cloud's location.
    std::shared_ptr<CloudConnection> real = CreateDefault();
    std::string failing;
};

class CloudServiceTest : public BootTest, public testing::WithParamInterface<CloudAccess> {
protected:
    void SwitchOn(std::string_view device, std::string language = "en") {
        connection.reset();
        BootTest::SwitchOn(device, cloud.location, std::move(language));
        connection = std::make_shared<FlakyConnection>();
        // The new connection has an empty failing, so a fault set earlier does not outlast a
        // switch.
        Platform::Replace<CloudConnection>(connection);
    }

    // A failed ASSERT in a helper like this one ends only the helper; the test itself goes on.
    void Start(std::string_view device) {
        SwitchOn(device);
        ASSERT_TRUE(BootsToMain());
        Pass(1);
    }

    /// Makes Robin's account with that cloud copy, and leaves its token on the device "phone".
    void PrepareAccount(std::string document) {
        const Session session = cloud.store.SignIn({"Robin", kPassword}).value();
        account = std::stoll(session.userId);
        cloud.store.SetSave(account, {.Data = std::move(document)});
        SwitchOn("phone");
        // The token is filed under this cloud's location, so it spares the dialog here but not in
        // another cloud. SwitchOn comes first because the file belongs to the device that is on.
        Preferences(Platform::Get<Files>(), "cloud-tokens.json").SetString("account " + cloud.location, session.token);
    }

    // Sets the texts without key presses. The name is fixed, so callers vary only the password.
    void FillInDialog(std::string_view password) {
        ASSERT_TRUE(SeesWithin("AccountName"));
        Pass(0.5);
        Find<InputField>("AccountName")->SetText("Robin");
        Find<InputField>("AccountPassword")->SetText(std::string(password));
        Tap("AccountSignIn");
    }

    void Choose(std::string_view button) {
        ASSERT_TRUE(SeesWithin(button));
        Pass(0.5);
        Tap(button);
        // Callers check the scene or the files right after this, so the effects of the tap get two
        // seconds to happen.
        Pass(2);
    }

    static std::string SaveAtStage(int stage) {
        MasterData data;
        data.HeigestState().Set(stage);
        // The copy says that it is linked to Google, as one uploaded from a linked device would.
        data._linkedSocial.Set(eSocialLinkData::Link_Google);
        return ToJson(data);
    }

    /// The server answers on threads of its own, which a busy machine slows: what waits on an answer waits patiently.
    static bool SeesWithin(std::string_view target) {
        return PassUntilPatiently([target] { return Sees(target); });
    }

    // False means either that the task never finished or that it finished with false; the result
    // is read only once the task is done.
    static bool Await(Task<bool> task) {
        return PassUntilPatiently([&] { return task.IsDone(); }) && task.Result();
    }
    static int StageOf(std::string_view document) { return MasterData::FromDocument(document)->HeigestState().Value(); }
    static int StageInFile() { return StageOf(Platform::Get<Files>().Read(PlayerProfile::DATA_PATH).value()); }
    // Throws if the account has no copy, so it also checks that there is one.
    int StageInCloud() { return StageOf(cloud.store.GetSave(account).value().Data); }
    static Ref<CloudService> Service() { return The<CloudService>(); }

    TestCloud cloud{TempFolder(), GetParam()};
    std::shared_ptr<FlakyConnection> connection;
    CloudStore::UserId account = 0;
};

INSTANTIATE_TEST_SUITE_P(Both, CloudServiceTest, kEveryCloudAccess, testing::PrintToStringParamName());

// The first start already uploads the guest's new save, at stage 0. No upload of the 9 is asked
// for: it must outlast the switch on the phone and be in the cloud after the second boot.
TEST_P(CloudServiceTest, ALinkedSaveIsUploadedAtEveryStart) {
    Start("phone");
    account = std::stoll(Service()->GetPlayerId());
    EXPECT_EQ(StageInCloud(), 0);
    EXPECT_EQ(Service()->GetPlayerName(), "Guest");
    Save().HeigestState().Set(9);

    Start("phone");
    EXPECT_EQ(StageInCloud(), 9);
}

TEST_P(CloudServiceTest, TwoDevicesOnOneAccountChooseBetweenTheirSaves) {
    Start("phone");
    Save().HeigestState().Set(40);
    const Task<bool> signIn = Service()->SignInGoogle(true);
    ASSERT_TRUE(SeesWithin("AccountName"));
    Pass(0.5);
    // Nothing is tapped here, so the name field must have the focus when the dialog opens, and
    // Enter must lead on to the password and then send it.
    player.Type(fmt::format("Robin\n{}\n", kPassword));
    ASSERT_TRUE(Await(signIn));
    Pass(1);
    account = std::stoll(Service()->GetPlayerId());
    EXPECT_EQ(Save()._playerName, "Robin");
    // Robin's account had no copy yet, so the local save goes up without a question.
    EXPECT_EQ(StageInCloud(), 40);

    Start("tablet");
    Save().HeigestState().Set(3);
    // Held only to see it turn false once the profile is destroyed.
    const Ref<PlayerProfile> oldProfile = The<PlayerProfile>();
    Service()->SignInGoogle(true);
    FillInDialog("sherwood-elm");
    // A wrong password leaves the dialog usable for a second try.
    ASSERT_TRUE(SeesWithin(Reading("does not match")));
    FillInDialog(kPassword);
    ASSERT_TRUE(SeesWithin("TakeCloud"));
    EXPECT_EQ(TextOf("Local/StageWell"), "Highest Stage: 3");
    EXPECT_EQ(TextOf("Cloud/StageWell"), "Highest Stage: 40");
    Choose("TakeCloud");
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_FALSE(oldProfile);
    // Taking the cloud copy in the main scene starts the game anew, which must not leave a second
    // profile beside the new one.
    EXPECT_EQ(FindObjectsOfType<PlayerProfile>(true).size(), 1u);
    EXPECT_EQ(StageInFile(), 40);
    EXPECT_EQ(StageInCloud(), 40);
    EXPECT_EQ(Service()->GetPlayerName(), "Robin") << "the device signs in again by itself";
    EXPECT_EQ(Logged("sherwood"), 0);
}

TEST_P(CloudServiceTest, NothingIsUploadedUntilThePlayerKeepsTheLocalSave) {
    PrepareAccount(SaveAtStage(40));
    Start("phone");
    Save().HeigestState().Set(3);
    Service()->SignInGoogle(true);
    // Begun while the first sign-in is still open. Both must share one popup, and the answer to it
    // must finish this task too.
    const Task<bool> overlapping = Service()->SignInGoogle(true);
    ASSERT_TRUE(SeesWithin("KeepLocal"));
    // The choice is still open, so this upload must not replace the 40 with the local 3.
    Service()->UploadSaveGame();
    Pass(1);
    EXPECT_EQ(StageInCloud(), 40);

    Choose("KeepLocal");
    EXPECT_TRUE(Await(overlapping));
    EXPECT_EQ(Logged("CloudConflictPopup ------ BindData"), 1);
    // The one entry comes from the boot: keeping the local save does not start the game again.
    EXPECT_EQ(Logged("OnEnterGame"), 1);
    EXPECT_EQ(StageInCloud(), 3);
    EXPECT_EQ(Save()._linkedSocial.Value(), eSocialLinkData::Link_Google);
}

// The first copy is good but its fetch fails; the others arrive but are cut in half, null, or hold
// a list where an object belongs. In each case the later upload must leave the copy as it is.
TEST_P(CloudServiceTest, ACopyThatCannotBeFetchedOrReadIsNeverOverwritten) {
    PrepareAccount("{}");
    Start("phone");
    const std::string good = SaveAtStage(40);
    const std::pair<std::string, std::string_view> cases[] = {
        {good, kGetSave}, {good.substr(0, good.size() / 2), ""}, {"null", ""}, {R"({"_currencyData": []})", ""}};
    for (const auto& [copy, failing] : cases) {
        cloud.store.SetSave(account, {.Data = copy});
        connection->failing = failing;
        // Only the failed fetch makes the sign-in fail. A copy that arrives unreadable still gives
        // true, yet the save stays linked as anonymous.
        EXPECT_EQ(Await(Service()->SignInGoogle(true)), failing.empty());
        Service()->UploadSaveGame();
        Pass(1);
        EXPECT_EQ(cloud.store.GetSave(account)->Data, copy);
        EXPECT_EQ(Save()._linkedSocial.Value(), eSocialLinkData::Link_Anonymous);
    }
}

TEST_P(CloudServiceTest, ASaveLinkedInAnotherCloudDoesNotReplaceThisOnesCopyUnasked) {
    PrepareAccount(SaveAtStage(40));
    // Without cloud.location the phone is not in the fixture's cloud. The stored token does not
    // count there, hence the dialog.
    BootTest::SwitchOn("phone");
    ASSERT_TRUE(BootsToMain());
    const Task<bool> signIn = Service()->SignInGoogle(true);
    FillInDialog(kPassword);
    ASSERT_TRUE(Await(signIn));

    Start("phone");
    // The save already says Google, but that link was made elsewhere, so the player is asked
    // before the 40 can be replaced.
    EXPECT_TRUE(Sees("TakeCloud"));
    EXPECT_EQ(StageInCloud(), 40);
}

TEST_P(CloudServiceTest, TheFirstBootGoesOnUnlinkedWhenTheFetchFails) {
    SwitchOn("phone");
    // Has to come between SwitchOn and the boot, which is why Start is not used.
    connection->failing = kGetSave;
    ASSERT_TRUE(BootsToMain());
    EXPECT_EQ(Save()._linkedSocial.Value(), eSocialLinkData::None);
    EXPECT_FALSE(cloud.store.GetSave(std::stoll(Service()->GetPlayerId())));
}

TEST_P(CloudServiceTest, ACopyTakenDuringTheFirstSignInNeedsNoReload) {
    Start("phone");
    account = std::stoll(Service()->GetPlayerId());
    cloud.store.SetSave(account, {.Data = SaveAtStage(40)});
    SwitchOn("phone");
    // Without save and preferences the boot runs as a first one, while the tokens, kept in a file
    // of their own, still lead to the same guest account and its stage 40.
    Platform::Get<Files>().Remove(PlayerProfile::DATA_PATH);
    Platform::Get<Preferences>().DeleteAll();

    Scenes::LoadNow("Loading");
    const Ref<PlayerProfile> profile = The<PlayerProfile>();
    Choose("TakeCloud");
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    // The choice was made before the main scene, so the same profile lives on with the copy's
    // data.
    EXPECT_TRUE(profile);
    EXPECT_EQ(StageInFile(), 40);
}

TEST_P(CloudServiceTest, ACopyTakenAfterTheMainSceneBeganRestartsTheGame) {
    PrepareAccount(SaveAtStage(40));
    Start("phone");
    const Ref<PlayerProfile> profile = The<PlayerProfile>();
    Service()->OnClickGoogle();
    Choose("TakeCloud");
    EXPECT_FALSE(profile);
    Save().HeigestState().Set(41);
    // Longer than the thirty seconds until a save, to show that the restarted game saves by
    // itself.
    Pass(31);
    EXPECT_EQ(StageInFile(), 41);
}

TEST_P(CloudServiceTest, ACopyThatCannotBeSavedHereIsToldAndLeavesBothCopiesAsTheyWere) {
    PrepareAccount(SaveAtStage(40));
    Start("phone");
    Save().HeigestState().Set(3);
    // Puts stage 3 in the file first, so that it can be compared after the failed write.
    ASSERT_TRUE(The<PlayerProfile>()->SaveData());
    const Ref<PlayerProfile> profile = The<PlayerProfile>();
    Platform::Get<Files>().beforeWriteStep = [](Files::WriteStep) { throw FileError("no room", ENOSPC); };
    Service()->OnClickGoogle();
    Choose("TakeCloud");
    EXPECT_TRUE(SeesWithin(Reading("The cloud copy could not be saved on this device (the storage is full)")));
    EXPECT_TRUE(profile);
    EXPECT_EQ(Save().HeigestState().Value(), 3);
    EXPECT_NE(Save()._linkedSocial.Value(), eSocialLinkData::Link_Google);
    Platform::Get<Files>().beforeWriteStep = {};
    EXPECT_EQ(StageInFile(), 3);
    EXPECT_EQ(StageInCloud(), 40);
}

TEST_P(CloudServiceTest, ACancelledAccountSignInFallsBackToTheAnonymousOne) {
    SwitchOn("phone", "de");
    Scenes::LoadNow("Loading");
    Choose("AccountButton");
    Choose("AccountDialog/RootUI/Window/Close");
    EXPECT_EQ(Save()._linkedSocial.Value(), eSocialLinkData::Link_Anonymous);
    // The cancelled dialog must not hold up the rest of the boot, here the choice of a language.
    Choose("Language_en");
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

// The asks come at 0, 31, 42 and 73 seconds, and just two are answered; the others get no call at
// all. Two scores, 300 and 150, lie above 120, which gives rank 3, and the equal 120 does not
// count. The failed request answers -1.
TEST_P(CloudServiceTest, RankRequestsArePacedAndFailuresAreAnsweredAndLogged) {
    for (const int score : {300, 150, 120, 90})
        cloud.store.SetEntry(score, {.StageScore = score});
    Start("phone");
    std::vector<int> ranks;
    const auto askAfter = [&](double seconds) {
        Pass(seconds);
        Service()->GetPlayerLeaderboardRank([&](int rank) { ranks.push_back(rank); }, 120);
        Pass(1);
    };
    askAfter(0);
    askAfter(30);
    askAfter(10);
    connection->failing = kCountAbove;
    askAfter(30);
    EXPECT_EQ(ranks, (std::vector{3, -1}));

    bool answered = false;
    // Starts as an empty list, so that it can only end up without a value if the callback was
    // given none.
    std::optional<std::vector<LeaderboardUserData>> listed{std::in_place};
    connection->failing = kTop;
    Service()->GetLeaderboardTop(10, [&](auto entries) {
        answered = true;
        listed = std::move(entries);
    });
    EXPECT_TRUE(PassUntil([&] { return answered; }));
    EXPECT_FALSE(listed) << "a failure is told apart from an empty board";

    const int completed = Logged("Completed");
    connection->failing = kSetEntry;
    Service()->UploadLeaderboardScore(500, "Robin");
    Pass(1);
    EXPECT_EQ(Logged("Completed"), completed);
    // "lost" is the text of the FlakyConnection's reply.
    EXPECT_EQ(Logged("Failed: lost"), 1);
}

TEST_P(CloudServiceTest, ARemoteSettingArrivesAtTheSecondStartAfterItChanged) {
    cloud.store.SetSetting("AllowInterAds", "1");
    Start("phone");
    // The value fetched during a start is not used until the next one.
    EXPECT_FALSE(Service()->AllowInterAds());
    Start("phone");
    EXPECT_TRUE(Service()->AllowInterAds());
}

// No time passes between the calls and the check, so each callback has to run within its call,
// with no value or with -1 where the test looks at the answer.
TEST_F(EngineTest, ABackendThatIsNotReadyStillAnswersAndLogsNoPushToken) {
    BackendCloudFunction backend(Platform::Get<CloudClient>(), Platform::Get<Analytics>());
    int answers = 0;
    backend.GetLeaderboardTop(5, [&](auto entries) { answers += !entries; });
    backend.LoadPlayerData([&](auto document) { answers += !document; });
    backend.GetPlayerLeaderboardRank([&](int rank) { answers += rank == -1; }, 0);
    backend.SignIn({}, [&](auto) { ++answers; });
    backend.OnTokenReceived("a-secret");
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(Logged("a-secret"), 0);
}

} // namespace
} // namespace fh

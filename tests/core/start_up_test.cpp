/*
 * Takes the app from launch to the lobby and checks the requests it sends, the pages it reaches
 * and the preferences it leaves. The promotion record is asked for first and decides the way:
 * registration, announcement, upgrade or forced update. Reading or creating the profile and
 * reading the winner board follow for a registered player. Faults and promotions are set up before
 * the launch that should meet them, and preferences outlast a launch, so a second one in the same
 * test finds the player registered.
 */
#include "support/event_journey.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "platform/pref_store.h"

using namespace testing;

namespace {
const QString winnerBoard = "GET /getTournamentLeaderboard?uid=9876543210";
const QString eventProfile = "GET /savePlayerProfile?uid=9876543210&ugi=100";
} // namespace

class StartUp : public EventJourney {
protected:
    // Returns the requests made since the last call and empties the log, so that each check covers
    // one stretch of the journey.
    QStringList requestLines() {
        QStringList lines;
        for (const LoggedRequest& request : services().requests())
            lines << request.line();
        services().clearLog();
        return lines;
    }

    void leaveSplash(const QStringList& options = {}) {
        launch(options);
        // A launch without a usable configuration raises the dialog instead of moving on, so the
        // wait accepts either result.
        waitUntil([] { return state() != "SPLASHSCREEN_STATE" || showing("NO_INTERNET_PAGE"); });
    }
};

TEST_F(StartUp, RegistersOnceAndLaterGoesStraightToTheLobby) {
    reachLobby();
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
    const LoggedRequest save = services().last("POST /savePlayerProfile");
    EXPECT_THAT(save.fieldNames(), ElementsAre("uid", "udi", "uso", "ugi"));
    // The device id is cut to its first sixteen characters before it is sent.
    EXPECT_EQ(save.field("udi"), phone().info().uniqueIdentifier.left(16));
    EXPECT_EQ(save.field("uso"), R"({"Name":"Asha Rider","HighestScore":"0","HighestRank":"0"})");
    // The first launch reads the profile, saves a new one and reads it again after the winner
    // board. The second launch needs neither the early read nor the save.
    EXPECT_THAT(requestLines(), ElementsAre("GET /getDRAVPromo", eventProfile, "POST /savePlayerProfile",
                                            winnerBoard, eventProfile));

    reachLobby();
    EXPECT_THAT(requestLines(), ElementsAre("GET /getDRAVPromo", winnerBoard, eventProfile));
    EXPECT_EQ(analyticsEvents().count("Event_Racing_Main_Menu"), 2);
    EXPECT_EQ(analyticsEvents().count("Event_Racing_Main_Menu_Once"), 1);
}

TEST_F(StartUp, RegistrationWantsTenDigitsAndFourLetters) {
    leaveSplash();
    step(2);
    EXPECT_THAT(pages(), UnorderedElementsAre("LOADING_PAGE", "REGISTRATION_PAGE"));
    EXPECT_THAT(texts(), Not(Contains("Warming up the engine…")))
        << "the covered spinner would keep the screen drawing";
    tap("On_ok_click");

    // Each refused row breaks one rule: nine digits, three letters, and ten characters of which
    // one is not a digit.
    const struct {
        QString number, name;
        bool accepted;
    } cases[] = {{"987654321", "Asha", false},
                 {player, "Ash", false},
                 {"98765x3210", "Asha", false},
                 {player, "Asha", true}};
    for (const auto& [number, name, accepted] : cases) {
        run("type m_MobileNumberText " + number);
        run("type m_NameText " + name);
        step();
        EXPECT_EQ(controls().contains("OnNextClick"), accepted) << qPrintable(number + ' ' + name);
    }
    // Going back from registration opens the exit dialog, and leaving through it must not store a
    // player.
    back();
    EXPECT_TRUE(run("tap OnYesClick")["quit"].toBool());
    EXPECT_THAT(analyticsEvents(), Contains("Event_Racing_Quit_From_MobRegistration"));
    EXPECT_FALSE(PrefStore::HasKey("PlayerID"));
}

TEST_F(StartUp, FlowPrecedenceAndVersions) {
    launch({"--app-version", "1.10"});
    // A forced update (3) beats an upgrade link (2), which beats the announcement (1), and a
    // coupon value of 2 counts as none. Versions compare as decimal numbers: 1.10 equals 1.1, so
    // that row is not forced, but it is below 1.9. Texts such as "1.2.3", "+2" or "1e3" are not
    // taken as versions and demand nothing.
    const struct {
        const char *required, *link;
        int coupon, index;
    } cases[] = {{"", "", 0, 0},     {"", "", 1, 1},   {"", "", 2, 0},      {"1.1", "x", 1, 2},
                 {"1.9", "x", 1, 3}, {"2.", "", 0, 3}, {"1.2.3", "", 0, 0}, {"+2", "", 0, 0},
                 {" 2", "", 0, 0},   {"1e3", "", 0, 0}};
    for (const auto& [required, link, coupon, expected] : cases) {
        GameData data;
        data.m_forceUpdate = required;
        data.m_UpgradeURL = link;
        data.m_CouponEnable = coupon;
        // Starting at -1, which no row expects, shows up a call that leaves the index untouched.
        int index = -1;
        CNetworkManager::isNormalFlow(data, index);
        EXPECT_EQ(index, expected) << required << ' ' << link << ' ' << coupon;
    }
}

TEST_F(StartUp, AnnouncementAndUpgradeSkipRegistrationAndShowTheAnnouncement) {
    // The coupon is on in both rounds; adding the link is what turns the announcement into the
    // upgrade page.
    for (const bool upgrade : {false, true}) {
        services().setPromotion(
            {{"m_CouponEnable", 1}, {"m_UpgradeURL", upgrade ? "https://store.example" : ""}});
        leaveSplash();
        EXPECT_THAT(pages(), ElementsAre(upgrade ? "GAME_LAUNCH_PAGE" : "TOUCH_TO_START_PAGE"));
        // Nobody registers on this way, so the device id serves as the player id.
        EXPECT_EQ(PrefStore::GetString("PlayerID"), phone().info().uniqueIdentifier);
        tap(upgrade ? "OnComingSoonClick" : "OnTouchClick");
        EXPECT_THAT(texts(),
                    Contains("Please stay  tuned for further update. Something VASTRO coming soon!"));
        EXPECT_THAT(controls(), IsSupersetOf({"Playclick", "OnWinnerlick", "OnLB_click"}));
        EXPECT_THAT(requestLines(), ElementsAre("GET /getDRAVPromo"));
        tap("OnLB_click");
        // Waiting for the boards lets the requests of this tap finish. The log is then cleared, so
        // the next round again sees nothing but the promotion request.
        waitUntil([&] { return texts().contains("Today's best rides"); }, "the boards");
        services().clearLog();
    }
}

TEST_F(StartUp, AForcedUpdateOnlyLeadsToTheStore) {
    services().setPromotion({{"m_forceUpdate", "1.1"}});
    leaveSplash();
    tap("OnTouchClick");
    // Going back must not be a way around the update.
    back();
    EXPECT_EQ(state(), "FORCE_UPDATE");
    EXPECT_THAT(pages(), ElementsAre("FORCE_UPDATE_PAGE"));
    QUrl opened;
    QObject::connect(&phone(), &SimulatedPhone::linkOpened, [&](const QUrl& link) { opened = link; });
    tap("OnOkClick");
    EXPECT_EQ(opened.toString(), Settings::current().storePage);
}

TEST_F(StartUp, OutsideTheRegionThereIsOnlyTheRun) {
    reachLobby({"--sim", "26201"});
    // The exact match matters: it shows that the buttons for the boards and the winners are gone,
    // not merely that play is there.
    EXPECT_THAT(controls(), ElementsAre("Playclick"));
    EXPECT_THAT(
        texts(),
        Contains(
            "This game requires active India SIM and internet connection for playing in the competition"));
    EXPECT_THAT(requestLines(), ElementsAre("GET /getDRAVPromo"));
}

TEST_F(StartUp, OnlyAnotherGameIdWipesThePreferences) {
    reachLobby();
    // This answer is valid but names no game. A missing id must not count as a different one, so
    // the player stays registered and the profile is still asked for under game 100.
    services().failOnce("/getDRAVPromo", Fault::body(R"({"m_AdEnable":0})"));
    leaveSplash();
    EXPECT_EQ(state(), "TOUCH_TO_START_STATE");
    EXPECT_EQ(services().last().line(), eventProfile);

    services().setPromotion({{"m_gameID", "a&b c"}});
    leaveSplash();
    EXPECT_EQ(state(), "REGISTRATION_MOBNO_STATE");
    EXPECT_FALSE(PrefStore::HasKey("PlayerID"));

    // Each query value is escaped once, whether it came from the service or was stored escaped.
    PrefStore::SetString("PlayerID", "%2B9198765");
    leaveSplash();
    EXPECT_EQ(services().last().target, "/savePlayerProfile?uid=%2B9198765&ugi=a%26b%20c");
}

TEST_F(StartUp, ANameThatQuotesTheMarkerKeepsItsProfile) {
    // The player's name is the very text of the marker. If the marker were looked for anywhere in
    // the answer, this profile would pass for a missing one and be replaced by a new one with a
    // best of 0.
    const QJsonObject profile{{"Name", "Profile Not Found."}, {"HighestScore", "4200"}, {"HighestRank", "0"}};
    services().setProfile(player, profile, "100");
    reachLobby();
    EXPECT_EQ(services().profile(player, "100"), profile);
    EXPECT_EQ(CGameFSM::S_FSM->m_EventUserProfile.best(), 4200);
}

TEST_F(StartUp, TheLoadingStateWorksASecondTime) {
    reachLobby();
    // The state has already run once on the way to the lobby, so anything it left behind would
    // stop it here.
    CGameFSM::S_FSM->ChangeToLoadingState();
    waitForState("TOUCH_TO_START_STATE");
}

TEST_F(StartUp, WithoutAConfigurationTheDialogOnlyLeadsOutAndNothingIsLost) {
    reachLobby();
    // Besides broken connections the list holds answers that arrive but cannot be used: an empty
    // body, a number where the game id should be text, an object without known keys, and brackets
    // nested so deeply that the parser has to give up.
    for (const Fault& fault : {Fault::refused(), Fault::cutOff(), Fault::garbage(), Fault::body(""),
                               Fault::body(R"({"m_gameID":7})"), Fault::body(R"({"error":"busy"})"),
                               Fault::body(QByteArray(100000, '['))}) {
        services().failOnce("/getDRAVPromo", fault);
        leaveSplash();
        EXPECT_THAT(pages(), UnorderedElementsAre("LOADING_PAGE", "NO_INTERNET_PAGE"));
        // An unusable answer must not be taken for another game, which would wipe the player.
        EXPECT_EQ(PrefStore::GetString("PlayerID"), player);
        // In this dialog the button quits, whereas after a later failure the same button repeats
        // the request.
        EXPECT_TRUE(run("tap OnBackClick")["quit"].toBool());
    }
}

TEST_F(StartUp, AnAnswerWithNoneOfTheRecordsKeysFailsTheRequest) {
    // This is well-formed JSON, so parsing alone would let it through as an empty record.
    const Fault busy = Fault::body(R"({"error":"busy"})");
    const auto noInternet = [] { return showing("NO_INTERNET_PAGE"); };
    reachLobby();
    // Each row holds the steps that lead to the bad answer and the sign by which its failure is
    // known.
    const struct {
        const char* what;
        std::function<void()> road;
        std::function<bool()> failed;
    } cases[] = {
        {"the winner board at the start",
         [&] {
             services().failOnce("/getTournamentLeaderboard", busy);
             leaveSplash();
         },
         noInternet},
        {"the event profile",
         [&] {
             services().failOnce("GET /savePlayerProfile", busy);
             leaveSplash();
         },
         noInternet},
        {"the daily board",
         [&] {
             reachLobby();
             services().failOnce("/getDailyLeaderboardPosition", busy);
             tap("OnLB_click");
         },
         noInternet},
        {"the winner board in the lobby, which is asked for again",
         [&] {
             reachLobby();
             // The board was already read at the start. Emptying it makes the tap ask the service
             // again.
             CNetworkManager::NetworkManager->tournamentLeaderboardData = {};
             services().clearLog();
             services().failOnce("/getTournamentLeaderboard", busy);
             tap("OnWinnerlick");
         },
         [&] { return services().count("/getTournamentLeaderboard") == 2; }},
        {"the celebrity programme",
         [&] {
             services().setProfile(player, {{"Name", "Asha"}, {"FavID", "3"}});
             reachLobby({"--location", "granted"});
             PrefStore::SetInt("firsttimelogin", 1);
             services().failOnce("/getDRAVCelebrity1", busy);
             tap("GetUserProfile");
         },
         noInternet},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.road();
        waitUntil(each.failed, "the failure");
    }
}

TEST_F(StartUp, TheRetryMendsEachLaterRequestOfTheFirstLaunch) {
    // A first launch makes five requests. The first brings the configuration and cannot be
    // retried, so the loop fails the second to the fifth in turn.
    for (int failing = 2; failing <= 5; ++failing) {
        SCOPED_TRACE(failing);
        const QString game = QString::number(failing);
        // A new game id wipes the preferences, which makes every round a first launch again.
        services().setPromotion({{"m_gameID", game}});
        // The third request is the profile save, which fails by its status; the others fail by an
        // answer that cannot be read.
        services().failNth(failing, failing == 3 ? Fault::status() : Fault::garbage());
        leaveSplash();
        registerAs();
        tap("OnBackClick");
        waitForState("TOUCH_TO_START_STATE");
        // An exact match also shows that the dialog and the loading page are gone after the retry.
        EXPECT_THAT(pages(), ElementsAre("TOUCH_TO_START_PAGE"));
        EXPECT_FALSE(CGameFSM::S_FSM->loading->isVisible());
        EXPECT_EQ(services().profile(player, game)["Name"].toString(), "Asha Rider");
    }
}

TEST_F(StartUp, ARetryFromTheEventsLeavesNothingOverTheLobby) {
    reachHub();
    run("show INGAME_LOADING_PAGE");
    // The failure is raised by hand while a loading page covers the screen, so the retry has to
    // clear away both that page and the dialog.
    CNetworkManager::NetworkManager->failRequest();
    tap("OnBackClick");
    tap("OnTouchClick");
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
}

TEST_F(StartUp, AResumeTakesOverOnlyTheFieldThatChangesTheFlow) {
    reachLobby();
    CNetworkManager& network = *CNetworkManager::NetworkManager;
    services().setPromotion({{"m_forceUpdate", "9"}, {"m_CouponEnable", 1}, {"m_gameID", "other"}});
    services().failOnce("/getDRAVPromo", Fault::garbage());
    // The first resume gets the unreadable answer and changes nothing. The second reads the
    // promotion, and of its three new values takes over just the required version.
    for (const int index : {CNetworkManager::index_None, CNetworkManager::index_ForceUpdate}) {
        network.StartRoutine(network.GetOnResumeDetails());
        step(2);
        EXPECT_EQ(network.current_indexForFlowChange, index);
        // A resume records the new flow but does not pull the player out of the lobby.
        EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
    }
    EXPECT_EQ(network.m_gameData.m_forceUpdate, "9");
    EXPECT_EQ(network.m_gameData.m_CouponEnable, 0);
    EXPECT_EQ(PrefStore::GetString("CurrentGameID"), "100");
}

TEST_F(StartUp, DeletingTheProfileWipesAndQuitsOnlyWhenTheServiceAgrees) {
    reachLobby();
    CNetworkManager& network = *CNetworkManager::NetworkManager;
    services().failOnce("/deleteProfile");
    // The one queued fault meets the first call, which must leave the player and the app alone;
    // the second call succeeds, wipes and quits.
    for (const bool deleted : {false, true}) {
        network.StartRoutine(network.DeletePlayerProfile());
        step(2);
        EXPECT_EQ(services().last().body, QString("uid=") + player);
        EXPECT_EQ(PrefStore::HasKey("PlayerID"), !deleted);
        EXPECT_EQ(phone().quitRequested(), deleted);
    }
}

TEST_F(StartUp, AOneShotCallRemovesItselfOrRaisesTheDialog) {
    reachLobby();
    CNetworkManager& network = *CNetworkManager::NetworkManager;
    // The second call is the one that fails. Its object stays while the dialog is up, whereas the
    // successful one is gone after two frames.
    services().failNth(2, Fault::status());
    for (const bool fails : {false, true}) {
        network.getData(CNetworkManager::NetworkCallType::GetGameData, Endpoint::gameData.text());
        step(2);
        EXPECT_EQ(network.networkObject.isNull(), !fails);
        EXPECT_EQ(showing("NO_INTERNET_PAGE"), fails);
    }
}

TEST_F(StartUp, TheScoreNoticeLeadsToTheHub) {
    reachHub();
    // Moving on to another state first makes sure that the wait below sees a real return to the
    // hub.
    CGameFSM::S_FSM->ChangeToHelpState();
    run("show SCORE_NOT_POSTED_PAGE");
    tap("Onok_click");
    waitForState("CELEBRITY_ACTIVITY");
    EXPECT_FALSE(showing("SCORE_NOT_POSTED_PAGE"));
}

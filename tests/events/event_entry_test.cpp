/*
 * Follows a user from the lobby into the events, with a simulated service and phone in place of
 * the real ones. A test sets the stored profile, the programme or a fault before the app reads it,
 * then walks through the pages and compares what was requested and what the service holds at the
 * end. comeBack prepares a returning user, while tests that start with reachLobby alone go through
 * sign-up or set their own profile. Order matters throughout: a profile must be stored before the
 * lobby is reached, and a fault must be planted before the tap that triggers the request.
 */
#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"
#include "support/event_journey.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;

constexpr const char* follow = "/updateDRAVFollowers";
constexpr const char* profileSave = "POST /savePlayerProfile";

// The end time lies in the past, so a record built here belongs to an event that is over, even
// when its celebrity is the one now live.
QJsonObject record(int celebrity, int score, const QJsonArray& tasks = {}) {
    return {{"id", celebrity},
            {"score", score},
            {"celebrityEventEndTime", "01/01/2020 00:00:00"},
            {"m_lstOfTask", tasks}};
}

const QJsonArray oneTaskDone{QJsonObject{{"id", 900}, {"status", 1}, {"taskHighestScore", 400}}};

class EventEntry : public EventJourney {
protected:
    /// A user in the lobby who has signed up before, and whose profile on the service has these records.
    void comeBack(int lastEvent = 1, const QJsonArray& records = {}, const QString& location = "granted") {
        // lastSaveScoreNotComplete starts out true so that a later test can see it turned off in
        // the first save.
        services().setProfile(player, {{"Name", "Stored"},
                                       {"Age", "40"},
                                       {"FavID", "3"},
                                       {"lastSaveScoreNotComplete", true},
                                       {"m_LastActiveTournamentID", lastEvent},
                                       {"m_celebrityData", records}});
        reachLobby({"--location", location});
        // Marks the user as signed up already, so the events open without the sign-up form.
        PrefStore::SetInt("firsttimelogin", 1);
        // Requests made on the way to the lobby are dropped, so counts in the tests start from the
        // lobby.
        services().clearLog();
    }

    // Takes the way out of a failure: the error page leads back to the start screen and from there
    // to the lobby. The loading cover must be gone first, and the lobby must end up as the sole
    // page.
    void retryToLobby() {
        waitForPage("NO_INTERNET_PAGE");
        EXPECT_FALSE(showing("INGAME_LOADING_PAGE"));
        tap("OnBackClick");
        waitForState("TOUCH_TO_START_STATE");
        tap("OnTouchClick");
        waitForPage("MAIN_MENU_PAGE");
        EXPECT_EQ(pages(), QStringList{"MAIN_MENU_PAGE"});
    }
};

TEST_F(EventEntry, ANewUserGrantsLocationSignsUpPicksAFavouriteAndReachesTheHub) {
    reachLobby();
    // The log starts here, which lets the list of calls further down be compared as a whole: an
    // extra, lacking or reordered request fails the test.
    services().clearLog();
    tap("GetUserProfile");
    tap("Allow");
    // The position arrives some time after the permission. Signing up before it is there could
    // store a profile without the latitude that is checked below.
    waitUntil([] { return CGameFSM::S_FSM->signUpLocation.has_value(); }, "the position");
    signUp();
    waitForPage("FAVOURITE_CELEBRITY_PAGE");
    tap("OnFollowClick", 3);
    // A second pick while the first is under way must change nothing. Index 3 is the celebrity
    // with ID 4, which is what FavID holds in the end, and the follow request appears once in the
    // calls.
    tap("OnFollowClick", 1);
    waitForState("CELEBRITY_WELCOME_VIDEO_STATE");
    step(10);
    driver().execute("skip");
    waitForPage("CELEBRITY_ACTIVITY_PAGE");

    EXPECT_EQ(services().calls(),
              (QStringList{"GET /savePlayerProfile", profileSave, "GET /getDRAVCelebrity1",
                           "GET /updateDRAVFollowers", profileSave, profileSave}));
    const QJsonObject stored = services().profile(player);
    EXPECT_EQ(stored["FavID"].toString(), "4");
    EXPECT_EQ(stored["Gender"].toInt(), 2);
    EXPECT_NE(stored["latitude"].toString().toDouble(), 0);
    EXPECT_EQ(storedRecords().size(), 1);
    EXPECT_TRUE(texts().contains("QR = 3") && texts().contains("CHECKIN = 3"));

    // The start location is set by now, and a second visit must not wait for it.
    tap("LeaveEvents");
    EXPECT_EQ(pages(), QStringList{"MAIN_MENU_PAGE"});
    openEvents();
    // The log still holds the follow of the first visit, so a count of 1 means that the second
    // visit sent none.
    EXPECT_EQ(services().count(follow), 1);
}

TEST_F(EventEntry, TheStoredProfileIsTakenOverExceptForWhatWasEnteredHere) {
    comeBack();
    // Name and gender are entered on this device and must win over the stored "Stored". The age
    // and the favourite were not, so they have to come from the service: 40 and 3.
    PrefStore::SetString("playername", "Entered");
    PrefStore::SetString("gender", "Female");
    openEvents();
    const QJsonObject saved = services().requests(profileSave).first().record("uso");
    EXPECT_EQ(saved["Name"].toString(), "Entered");
    EXPECT_EQ(saved["Gender"].toInt(), 2);
    EXPECT_EQ(saved["Age"].toString(), "40");
    EXPECT_FALSE(saved["lastSaveScoreNotComplete"].toBool());
    EXPECT_EQ(CGameFSM::S_FSM->favouriteselectedID, 3);
}

TEST_F(EventEntry, AProfileThatCouldNotBeReadIsNeverSavedOver) {
    // A failing status, a body that cannot be parsed and well-formed JSON that reports an error
    // must be treated alike. The last one is the easiest to mistake for an empty profile.
    for (const Fault& fault : {Fault::status(), Fault::garbage(), Fault::body(R"({"error":"busy"})")}) {
        comeBack();
        services().failOnce("GET /savePlayerProfile", fault);
        tap("GetUserProfile");
        waitForPage("NO_INTERNET_PAGE");
        EXPECT_FALSE(showing("INGAME_LOADING_PAGE"));
        // Saving at this point would replace the user's stored scores with a blank profile.
        EXPECT_EQ(services().count(profileSave), 0);
    }
}

TEST_F(EventEntry, WhateverTheOldRecordsAreTheLiveEventEndsUpWithOneFreshRecord) {
    // Celebrity 1 is live in these cases. follows is the number of follow requests expected, and
    // lifetimePoints is what the old score should have added to the cumulative score by the time
    // the hub opens.
    const struct {
        const char* what;
        int lastEvent;
        QJsonArray records;
        int follows;
        int lifetimePoints;
    } cases[] = {
        {"a new event of the same celebrity", 1, {record(1, 400, oneTaskDone)}, 0, 0},
        {"a roll-over, with a record that has no tasks",
         2,
         {record(2, 400, oneTaskDone), record(3, 0)},
         1,
         400},
        {"no record of the live celebrity", 1, {record(2, 400, oneTaskDone)}, 1, 0},
    };
    // The old 400 points move to the lifetime score in the roll-over case alone, where the last
    // event was celebrity 2's and the live one is 1's. In the other two cases the last event is
    // already 1, so nothing is carried over, and a follow is needed just where celebrity 1 has no
    // record.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        comeBack(each.lastEvent, each.records);
        openEvents();
        QList<QJsonObject> live;
        for (const QJsonValue stored : storedRecords()) {
            if (stored["id"] == 1)
                live += stored.toObject();
        }
        // The old record of the live celebrity must be replaced, not joined by a second one. The
        // new one starts at score 0 with the tasks of the running event.
        ASSERT_EQ(live.size(), 1);
        EXPECT_EQ(live[0]["score"].toInt(), 0);
        EXPECT_GT(live[0]["m_lstOfTask"].toArray().size(), 3);
        EXPECT_EQ(services().count(follow), each.follows);
        EXPECT_EQ(services().profile(player)["m_CummulativeScore"].toInt(), each.lifetimePoints);
    }
}

TEST_F(EventEntry, ARollOverWaitsForLocationAndARefusalLeadsToTheLobby) {
    // The last event is 2 while celebrity 1 is live, which makes this a roll-over, and "ask"
    // leaves the permission undecided.
    comeBack(2, {record(2, 400, oneTaskDone)}, "ask");
    tap("GetUserProfile");
    tap("Deny");
    // After a refusal the way back is the single control on offer.
    EXPECT_EQ(controls(), QStringList{"OnBackClick"});
    tap("OnBackClick");
    waitUntil([] { return pages() == QStringList{"MAIN_MENU_PAGE"}; }, "the lobby alone");

    run("location off");
    tap("GetUserProfile");
    tap("Allow");
    step(30);
    // Permission alone is not enough: with location switched off on the phone the page has to
    // stay. Switching it on is noticed without another tap.
    EXPECT_TRUE(showing("LOCATION_PERM_PAGE"));
    run("location on");
    waitForPage("CELEBRITY_ACTIVITY_PAGE");
    EXPECT_TRUE(texts().contains("QR = 3"));
    // The refused first attempt must not have counted the old score already, as that would make it
    // 800 here.
    EXPECT_EQ(services().profile(player)["m_CummulativeScore"].toInt(), 400);
}

TEST_F(EventEntry, ALocationServiceThatFailsOrNeverStartsLeadsAnEventChangeBackToTheLobby) {
    using Reception = SimulatedPositionSource::Reception;
    for (const auto& [what, reception] :
         {std::pair{"fails", Reception::Broken}, {"is silent", Reception::Silent}}) {
        SCOPED_TRACE(what);
        comeBack(2, {record(2, 400, oneTaskDone)}, "ask");
        // The permission is granted in both rounds, so what holds up the start is the receiver:
        // one reports an error, the other says nothing and has to run into the time limit.
        phone().receiver().setReception(reception);
        tap("GetUserProfile");
        tap("Allow");
        EXPECT_TRUE(showing("INGAME_LOADING_PAGE"));
        // The start-up waits at most 20 s.
        step(21 * 60);
        EXPECT_EQ(state(), "MAIN_MENU");
        EXPECT_EQ(pages(), QStringList{"MAIN_MENU_PAGE"});
    }
}

TEST_F(EventEntry, TheHubAsksForLocationWhereItIsNeededAndGoesOnOnceItIsGranted) {
    comeBack(1, {}, "ask");
    openEvents();
    tap("OnTaskClick", 2);
    tap("Deny");
    tap("OnBackClick");
    waitUntil([] { return !showing("LOCATION_PERM_PAGE"); });
    // Refusing location for a task costs the user that task's page, not the visit: the hub stays
    // open.
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");

    tap("OnProfileClick");
    tap("Deny");
    // After the refusal this button brings the question up again, and granting it goes on to the
    // profile page that was asked for at first.
    tap("OnOkClick");
    tap("Allow");
    waitForPage("PROFILE_PAGE");
}

TEST_F(EventEntry, ARefusedFollowIsAFailureAndTheUserCanComeBackIn) {
    // The reply arrives normally but carries an error in its body, which must count as a failed
    // follow. The fault is used up by this one request, so the second entry gets through.
    services().failOnce(follow, Fault::body(R"({"error":"No."})"));
    reachLobby({"--location", "granted"});
    tap("GetUserProfile");
    signUp();
    waitForPage("FAVOURITE_CELEBRITY_PAGE");
    tap("OnFollowClick");
    retryToLobby();
    openEvents();
    EXPECT_EQ(storedRecords().size(), 1);
}

TEST_F(EventEntry, ATaskDoneBeforeAFavouriteIsPickedIsKeptAndSoIsTheLaterPick) {
    reachLobby({"--location", "granted"});
    PrefStore::SetInt("firsttimelogin", 1);
    tap("GetUserProfile");
    waitForState("MAIN");
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // Goes past the favourite page straight into the activity, so that the score of task 301 is
    // recorded while no favourite is set.
    fsm.ChangeToCelebrityActivity();
    fsm.attemptSilentStartLocationDetection();
    fsm.m_CelebrityManager->CurrentSelectedTask = fsm.m_CelebrityManager->GetCelebrityQRTask(301);
    fsm.sendScoreToGPlay(-1);
    step(10);
    reachHub();
    // The later pick must reuse the record that the task created. A second or a fresh one would
    // lose the 5000 points.
    ASSERT_EQ(storedRecords().size(), 1);
    EXPECT_EQ(storedScore(), 5000);
    EXPECT_EQ(services().profile(player)["FavID"].toString(), "1");
}

TEST_F(EventEntry, AFavouriteAlreadyFollowedLeadsThroughTheVideoToTheHubOnce) {
    const QJsonObject startLocationSet{{"m_numberOfQrTasksAvailable", 3},
                                       {"m_numberOfCheckinTasksAvailable", 3}};
    // The second time every picture is in the cache, and the follow's own road ends within the pick.
    for (const char* pictures : {"downloaded", "cached"}) {
        SCOPED_TRACE(pictures);
        // The favourite is empty although a record for celebrity 1 exists, so the user has to
        // pick, and picks someone already followed.
        services().setProfile(player, {{"Name", "Stored"},
                                       {"FavID", ""},
                                       {"m_LastActiveTournamentID", 1},
                                       {"TournamentStartData", startLocationSet},
                                       {"m_celebrityData", QJsonArray{record(1, 0)}}});
        reachLobby({"--location", "granted"});
        PrefStore::SetInt("firsttimelogin", 1);
        tap("GetUserProfile");
        waitForPage("FAVOURITE_CELEBRITY_PAGE");
        QStringList log;
        Log::redirect([&](const QString& line) { log << line; });
        // The guard is declared after the log and so runs before the log is destroyed. Otherwise a
        // line logged later would write to a list that no longer exists.
        const auto restore = qScopeGuard([] { Log::redirect({}); });
        tap("OnFollowClick");
        waitForState("CELEBRITY_WELCOME_VIDEO_STATE");
        step(30);
        driver().execute("skip");
        waitForPage("CELEBRITY_ACTIVITY_PAGE");
        // Leaves a further second in which a second arrival at the hub would show up in the log.
        step(60);

        EXPECT_EQ(log.filter("[editprofilepage]").size(), 1);
        // The filter keeps the lines that announce a state change. Both states may appear once, in
        // this order; if the follow and the pick each led on, there would be more.
        EXPECT_EQ(log.filter(QRegularExpression("^ ----- ")),
                  (QStringList{" ----- CELEBRITY_WELCOME_VIDEO_STATE", " ----- CELEBRITY_ACTIVITY"}));
        EXPECT_EQ(services().profile(player)["FavID"].toString(), "1");
    }
}

TEST_F(EventEntry, WithoutALiveEventTheHubOpensInPracticeMode) {
    services().editProgramme([](Document& document) {
        // A server time far before the programme's events means that none of them is live.
        document["m_serverTime"] = "01/01/2001 00:00:00";
        // A null entry ahead of the real ones must be skipped, and the follow request below still
        // names celebrity 1.
        document["m_lstOfCelebrity"].insert(document["m_lstOfCelebrity"].begin(), nullptr);
        document.erase("m_lstofBanners");
        document.erase("m_lstofAssets");
    });
    reachHub();
    EXPECT_TRUE(texts().contains("PRACTICE"));
    EXPECT_EQ(texts().count("COMING SOON"), 2);
    EXPECT_EQ(texts().count("Back with the next live event"), 2);
    EXPECT_FALSE(texts().contains("Not offered in this event"));
    EXPECT_EQ(services().last(follow).field("ucd"), "1");
}

TEST_F(EventEntry, WithoutAnyCelebrityTheUserIsToldAndStaysInTheLobby) {
    // A programme without celebrities gives the hub nothing to open, so a message page appears
    // over the lobby and closing it leaves the lobby alone.
    services().editProgramme([](Document& document) { document.erase("m_lstOfCelebrity"); });
    comeBack();
    tap("GetUserProfile");
    waitForPage("MAIN_PAGE");
    tap("HidePage");
    EXPECT_EQ(pages(), QStringList{"MAIN_MENU_PAGE"});
}

TEST_F(EventEntry, AnotherAppVersionInTheProgrammeForcesAnUpdate) {
    services().editProgramme([](Document& document) { document["m_updateVersion"] = "2.0"; });
    comeBack();
    tap("GetUserProfile");
    waitForPage("FORCE_UPDATE_PAGE");
}

TEST_F(EventEntry, TheFollowPopupFollowsOnAcceptAndOtherwiseJustCloses) {
    comeBack();
    openEvents();
    CGameFSM::S_FSM->currselectedID = 4;
    // The refusal comes first. The record count is checked in both rounds, so the second check
    // also proves that closing the popup followed nobody.
    for (const char* answer : {"OnBackClick", "handleAccept"}) {
        run("show FOLLOWER_CONFIRMATION_PAGE");
        waitForPage("FOLLOWER_CONFIRMATION_PAGE");
        EXPECT_TRUE(texts().contains("Voska"));
        EXPECT_EQ(storedRecords().size(), 1);
        tap(answer);
        waitUntil([] { return !showing("FOLLOWER_CONFIRMATION_PAGE") && !showing("INGAME_LOADING_PAGE"); });
    }
    EXPECT_EQ(storedRecords().last().toObject().value("id").toInt(), 4);
}

} // namespace

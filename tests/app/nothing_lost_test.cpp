/*
 * Walks the app along set roads, spoils one request per walk and then checks that preferences,
 * profiles, scores and rewards have survived. SetUp() prepares a data folder for the road's start,
 * and each walk begins from a copy of it. While goTo() plays the user turn by turn, onSending()
 * counts the requests and strikes when the chosen one goes out. A killed app is imitated by
 * closing it and putting back a folder copied earlier, so when each copy is made decides what the
 * app remembers.
 */
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/game_over/game_over_page.h"
#include "support/event_journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace testing;

namespace {

// Where a road starts or ends, as hasArrived() tells it: Lobby is the main menu or a race under
// way, Hub the celebrity activity with its HUD.
enum class Place { Lobby, Hub };
// What the user still has to do to earn points: one race, one task or nothing.
enum class Deed { None, Ride, Task };

struct Road {
    const char* name;
    /// Nowhere on a fresh install.
    std::optional<Place> from;
    Place to;
    // The exact number of requests sent between the two places. walk() checks it, so a change in
    // the app's traffic has to be entered here.
    int requests;
    Deed deed = Deed::None;
    /// In hundredths.
    int points = 0;
    /// The way off the game-over panel, taken while the posts are still under way.
    const char* leaveBy = "";
    // Index among the OnTaskClick controls, counted from 0.
    int taskTile = 0;
};

const Road roads[] = {
    {"FirstLaunch", {}, Place::Lobby, 5},
    {"FirstEvent", Place::Lobby, Place::Hub, 7},
    {"BestThenHome", Place::Lobby, Place::Lobby, 3, Deed::Ride, 4250, "handleHomeScreen"},
    {"BestThenRestart", Place::Lobby, Place::Lobby, 3, Deed::Ride, 4250, "OnRestartClicked"},
    {"CheckIn", Place::Hub, Place::Hub, 4, Deed::Task, 3000, "", 1},
    {"QrCode", Place::Hub, Place::Hub, 5, Deed::Task, 5000, "", 2},
};

// What happens to the chosen request. The fault's kind and whether it takes effect on the server
// decide how the walk goes on and what may be expected of it.
struct Mishap {
    const char* name;
    Fault fault;

    /// The app dies while it waits for the reply.
    bool kills() const { return fault.kind == Fault::Hold; }
    /// A post has no defined reply, so the app takes this one for done, and only a later launch can tell.
    bool deceives() const { return fault.kind == Fault::Answer && fault.code == 200 && !fault.takesEffect; }
};

// Without its effect, an error status or a cut-off reply is a refusal by another name.
const Mishap mishaps[] = {
    {"Refused", Fault::refused()},
    {"StatusAfterEffect", Fault::status().afterEffect()},
    {"CutOffAfterEffect", Fault::cutOff().afterEffect()},
    {"Garbage", Fault::garbage()},
    {"GarbageAfterEffect", Fault::garbage().afterEffect()},
    {"Killed", Fault::hold()},
    {"KilledAfterEffect", Fault::hold().afterEffect()},
};

constexpr const char* game = "100";
constexpr const char* riderName = "Asha Rider";
constexpr int qrTask = 301;

// Removes the old folder first, since a plain copy would leave behind files that the source
// doesn't have.
void replaceFolder(const QString& folder, const QString& source) {
    std::filesystem::remove_all(folder.toStdString());
    std::filesystem::copy(source.toStdString(), folder.toStdString(),
                          std::filesystem::copy_options::recursive);
}

/// Decoding the programme's pictures at every launch would take most of the time.
void keepOnePicture(nlohmann::ordered_json& value, std::string& link) {
    if (value.is_structured()) {
        for (auto& child : value)
            keepOnePicture(child, link);
    } else if (value.is_string() && value.get<std::string>().find("/media/pictures/") != std::string::npos) {
        // The first picture link met becomes the link for all the later ones, so a whole document
        // ends up with a single picture.
        if (link.empty())
            link = value;
        value = link;
    }
}

/// What the user has entered or earned.
QMap<QString, QString> lastingPreferences() {
    QMap<QString, QString> values;
    for (const char* key : {"PlayerID", "UserName", "CurrentGameID", "BestScore", "totalgameplaycount",
                            "firsttimelogin", "playername", "age", "city", "gender"}) {
        // A key that was never set is left out, so it demands nothing of the later comparison.
        if (PrefStore::HasKey(key))
            values[key] = PrefStore::GetString(key);
    }
    return values;
}

/// Walks a road once for each of its requests, with the mishap on that request. The user takes whatever way
/// on the screen offers, but never earns the same points a second time.
class NothingLost : public EventJourney, public WithParamInterface<std::tuple<Road, Mishap>> {
protected:
    const Road& road = std::get<Road>(GetParam());
    const Mishap& mishap = std::get<Mishap>(GetParam());

    void SetUp() override {
        std::string link;
        // The link is shared by all calls of the edit, so several documents would still end up
        // with the same picture.
        services().editProgramme([&](auto& document) { keepOnePicture(document, link); });
        if (road.from == Place::Hub)
            reachHub();
        else if (road.from)
            reachLobby();
        // The app is closed before its folder is copied, so that the copy includes what it writes
        // on closing.
        close();
        replaceFolder(prepared_.path(), dataPath());
    }

    /// Past the road's last request, the app is killed on arrival.
    void walk(int failing) {
        begin(failing);
        goTo(road.to);
        // With 3 requests on a road, walks 1 to 3 must each meet the mishap and a walk 4 must not.
        // A road that has become shorter or longer shows up here.
        EXPECT_EQ(trip_.spoiled.isEmpty(), failing > road.requests) << "the road's length has changed";
        if (trip_.spoiled.isEmpty() || mishap.deceives()) {
            // Disarms the countdown, so that no request after the relaunch is spoiled. The second
            // goTo() then gives the app its chance to make good what is still owed.
            trip_.requestsToGo = 0;
            killNow();
            goTo(road.to);
        }
        expectNothingLost();
    }

private:
    /// Each walk has a player of its own, since the boards cannot be taken back.
    void begin(int failing) {
        // Replaces the whole record, which also leaves the countdown at 0. The third walk, for
        // instance, rides as 9000000003.
        trip_ = {.rider = QString::number(9000000000 + failing)};
        restartFrom(prepared_);
        if (road.from) {
            // The prepared folder belongs to the player of SetUp(), so the walk's own rider takes
            // over the preference and gets a profile with a best of 500, which a ride has to beat.
            PrefStore::SetString("PlayerID", trip_.rider);
            services().setProfile(trip_.rider, {{"Name", riderName}, {"HighestScore", "500"}}, game);
            if (road.from == Place::Hub) {
                services().setProfile(trip_.rider, services().profile(player));
                services().confirm(trip_.rider, qrTask);
            }
            // Settles at the start before the countdown is armed, so requests on the way there are
            // neither counted nor spoiled. The log is emptied afterwards for the same reason.
            goTo(*road.from);
        }
        services().clearLog();
        trip_.requestsToGo = failing;
        trip_.todo = road.deed;
    }

    /// Whatever the app wrote after that copy was made, on closing too, never happened.
    void restartFrom(const QTemporaryDir& copy) {
        // The order matters: closing may still write to the data folder, so the folder is replaced
        // only afterwards, and the launch then reads the copy. The signal is connected anew for
        // the launched app.
        close();
        services().heal();
        replaceFolder(dataPath(), copy.path());
        launch({"--location", "granted"});
        QObject::connect(&phone().http(), &HttpClient::sending, [this](const QUrl& url) { onSending(url); });
    }

    // Copies the folder while the app still runs, so that only what has been written by now
    // survives.
    void killNow() {
        replaceFolder(disk_.path(), dataPath());
        restartFrom(disk_);
    }

    // Runs for each request as it is sent, before any reply. Sending the reward claim ends the
    // task as far as the user is concerned, even if this very request is then spoiled, so a repeat
    // has to come from the app.
    void onSending(const QUrl& url) {
        if (url.path() == "/updateDRAVReward") {
            trip_.todo = Deed::None;
            ++trip_.claims;
        }
        // Counts down to the chosen request: armed with 3, it strikes at the third. From 0 the
        // next value is -1, so a disarmed countdown never strikes.
        if (--trip_.requestsToGo != 0)
            return;
        trip_.spoiled = url.path();
        trip_.preferences = lastingPreferences();
        services().failOnce(url.path(), mishap.fault);
        // The disk is copied at the moment of sending. Anything written while the app waits for
        // the reply is lost with it.
        if (mishap.kills())
            replaceFolder(disk_.path(), dataPath());
    }

    // Plays the user until the app has been at the place for three turns in a row, which leaves
    // late requests or pages time to show themselves. Each turn takes 15 steps, and one turn away
    // from the place starts the count again. After 300 turns the walk fails with the screen's
    // contents in the message.
    void goTo(Place place) {
        for (int turn = 0, quiet = 0; quiet < 3; ++turn) {
            if (turn == 300)
                throw std::runtime_error("stuck, with a mishap on " + trip_.spoiled.toStdString() + ": " +
                                         QJsonDocument(driver().look()).toJson().toStdString());
            quiet = hasArrived(place) ? quiet + 1 : 0;
            // A held request means that the app was killed while waiting, so it restarts from the
            // copy made in onSending(). A quit of the app's own accord keeps what is on the disk
            // now.
            if (services().held() > 0) {
                restartFrom(disk_);
            } else if (phone().quitRequested()) {
                killNow();
            } else if (quiet == 0) {
                act(place);
            }
            step(15);
        }
    }

    // Nothing may be left to do or under way, and the pages must be exactly the expected ones, so
    // a popup on top counts as not there yet. Sorting makes the order of the pages irrelevant.
    bool hasArrived(Place place) {
        if (trip_.todo != Deed::None || phone().http().inFlight() > 0)
            return false;
        QStringList shown = pages();
        shown.sort();
        if (place == Place::Hub)
            return shown == QStringList{"CELEBRITY_ACTIVITY_PAGE", "MAIN_HUD_PAGE"};
        if (state() == "RACE_GAME")
            return shown.isEmpty() && runner().startTimer && !Runner_SceneManager::gameOver;
        return shown == QStringList{"MAIN_MENU_PAGE"};
    }

    // Makes at most one move per turn, judged by what is on the screen. The order of the branches
    // is their priority: an error page comes before all else, the forms before the deed, and the
    // deed before plain dialogs.
    void act(Place place) {
        if (state() == "SPLASHSCREEN_STATE" && !showing("NO_INTERNET_PAGE"))
            return;
        const QStringList offered = controls();
        // Works on the controls read at the start of the turn and reports whether the wanted one
        // was among them. Index 2 needs at least three controls of that name.
        const auto press = [&](const QString& name, int index = 0) {
            if (offered.count(name) > index)
                driver().tap(name, index);
            return offered.count(name) > index;
        };
        if (showing("NO_INTERNET_PAGE")) {
            if (!press("OnBackClick"))
                return;
            // The retry of a best opens the panel, which the user then leaves at once.
            if (state() == "RACE_GAME" && !trip_.panelLeft)
                leavePanel();
        } else if (offered.contains("On_ok_click")) {
            registerAs(trip_.rider, riderName);
        } else if (state() == "SIGN_UP_STATE" && offered.contains("m_playername")) {
            signUp();
        } else if (state() == "CELEBRITY_WELCOME_VIDEO_STATE") {
            driver().execute("skip");
        } else if (trip_.todo == Deed::Ride && offered.contains("Playclick")) {
            ride();
        } else if (trip_.todo == Deed::Task && offered.contains("OnTaskClick")) {
            press("OnTaskClick", road.taskTile);
        } else if (trip_.todo == Deed::Task && state() == "CELEBRITY_MAP_ACTIVITY") {
            // The controls were read before the move, so a zone that appears because of it is
            // pressed in a later turn.
            run("position 19.0790,72.8810");
            press("succesZone");
        } else if (place == Place::Hub && state() == "MAIN_MENU") {
            press("GetUserProfile");
        } else {
            for (const char* name :
                 {"OnTouchClick", "OnFollowClick", "OnOkClick", "handleCheckIn", "OnScanClick",
                  "handleOnQRFailureTryAgainClick", "handleSubmitOnQRGeneration"}) {
                if (press(name))
                    break;
            }
        }
    }

    static Runner_SceneManager& runner() { return *Runner_SceneManager::get; }

    // The deed is struck off first, so that a relaunch or a retry never leads to a second race.
    // The points are in hundredths: 4250 becomes a score of 42.5.
    void ride() {
        trip_.todo = Deed::None;
        tap("Playclick");
        tap("OnTouchtostart");
        waitUntil([] { return runner().startGameTimer; }, "the run");
        runner().SetPlayerCollided(true);
        Runner_SceneManager::playerScore = float(road.points) / 100;
        leavePanel();
    }

    // Waits for the panel, but also stops once the game is over and a request is held or an error
    // page offers its button. In those cases nothing is tapped here, and goTo() carries on with
    // the restart or the retry.
    void leavePanel() {
        const auto failed = [this] { return services().held() > 0 || controls().contains("OnBackClick"); };
        const auto panelShown = [] { return runner().gameOverPanel->isVisible(); };
        waitUntil([&] { return panelShown() || (Runner_SceneManager::gameOver && failed()); }, "the panel");
        if (panelShown()) {
            driver().tap(road.leaveBy);
            trip_.panelLeft = true;
        }
    }

    // The board address must end in '?' or '&', because the rider's query is appended to it. The
    // last row returned is taken as the rider's.
    void expectOnBoard(const QString& post, const QString& board) {
        if (mishap.deceives() && trip_.spoiled == post)
            return;
        const QJsonDocument rows =
            QJsonDocument::fromJson(services().get(board + "ull=1&uid=" + trip_.rider));
        EXPECT_EQ(rows["m_leaderboard"].toArray().last()["playerScore"].toString().toInt(), road.points)
            << board.toStdString();
    }

    void expectNothingLost() {
        SCOPED_TRACE("with the mishap on " + trip_.spoiled.toStdString());
        const QMap<QString, QString> preferences = lastingPreferences();
        // Checks the values from the moment of the mishap, which must be unchanged at the end.
        // Keys added since are not compared, and a walk without a mishap has none to compare.
        for (const auto& [key, value] : trip_.preferences.asKeyValueRange())
            EXPECT_EQ(preferences.value(key), value) << key.toStdString();

        const QJsonObject racing = services().profile(trip_.rider, game);
        EXPECT_EQ(racing["Name"].toString(), riderName);
        // A ride leaves its own points, 4250 here. Without one the 500 from begin() must stand,
        // and a player from a fresh install has 0.
        EXPECT_EQ(racing["HighestScore"].toString().toInt(),
                  road.deed == Deed::Ride ? road.points : (road.from ? 500 : 0));
        if (road.deed == Deed::Ride) {
            expectOnBoard("/postMasterGameScore", "/getMasterGameLeaderboard?");
            // A later launch may be on another day, so it posts nothing to the daily board.
            if (!mishap.kills())
                expectOnBoard("/postDailyGameScore", "/getDailyLeaderboardPosition?");
        }
        if (road.to == Place::Hub)
            expectEventProfile(services().profile(trip_.rider));
        if (road.deed == Deed::Task)
            expectOneReward();
    }

    void expectEventProfile(const QJsonObject& profile) const {
        EXPECT_EQ(profile["Name"].toString(), "Asha");
        EXPECT_NE(profile["FavID"].toString(), "0");
        EXPECT_GT(profile["TournamentStartData"]["m_numberOfQrTasksAvailable"].toInt(), 0);
        EXPECT_EQ(profile["m_celebrityData"].toArray().size(), 1);
        const QJsonValue record = profile["m_celebrityData"][0];
        EXPECT_EQ(record["score"].toInt(), road.points);
        // Adds up the status of all tasks, so one finished task gives 1 and a task counted twice
        // over would show.
        int done = 0;
        for (const QJsonValue& task : record["m_lstOfTask"].toArray())
            done += task["status"].toInt();
        EXPECT_EQ(done, road.deed == Deed::Task ? 1 : 0);
    }

    void expectOneReward() {
        const QString post = "/updateDRAVScore";
        // A post may be repeated after a mishap, but each copy has to carry the full points.
        for (const LoggedRequest& request : services().requests(post))
            EXPECT_EQ(request.record("usc")["playerScore"].toInt(), road.points);
        expectOnBoard(post, "/getGameLeaderboard?uli=" +
                                services().last(post).record("usc")["leaderboardID"].toString() + '&');
        // Only a claim that went unanswered is repeated.
        EXPECT_EQ(trip_.claims, trip_.spoiled == "/updateDRAVReward" ? 2 : 1);
    }

    // The record of one walk. It lives in the test and not in the app, so it outlasts the restarts
    // within the walk.
    struct Trip {
        QString rider;
        Deed todo = Deed::None;
        int requestsToGo = 0;
        int claims = 0;
        // Set once the panel has been left, so that a later retry in the race doesn't wait for the
        // panel again.
        bool panelLeft = false;
        /// The path of the request that met the mishap, and the preferences at that moment.
        QString spoiled = {};
        QMap<QString, QString> preferences = {};
    };

    Trip trip_;
    // The road's starting point, written once in SetUp() and only read by the walks.
    QTemporaryDir prepared_;
    // The data folder as of the latest kill.
    QTemporaryDir disk_;
};

TEST_P(NothingLost, AtAnyRequest) {
    // Adds a walk beyond the last request, in which nothing is spoiled and the app dies on
    // arrival. One of the killing mishaps is enough for that, so a road of 5 gets 6 walks there
    // and 5 elsewhere.
    const bool oneMore = mishap.kills() && mishap.fault.takesEffect;
    for (int failing = 1; failing <= road.requests + oneMore; ++failing)
        walk(failing);
}

INSTANTIATE_TEST_SUITE_P(Roads, NothingLost, Combine(ValuesIn(roads), ValuesIn(mishaps)),
                         [](const auto& info) {
                             // Joins both names, as in CheckIn_Killed, since a test name may hold
                             // only letters, digits and underscores.
                             return std::string(std::get<Road>(info.param).name) + '_' +
                                    std::get<Mishap>(info.param).name;
                         });

} // namespace

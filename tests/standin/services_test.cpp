#include "standin/services.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

using namespace standin;
using namespace std::chrono;
using namespace testing;

namespace {

struct StandIn : Test {
    void SetUp() override { restart(); }

    void restart() {
        services.reset();
        // The lambda reads now at the time of the call, so a test can move the clock of running
        // services with now += 24h.
        services.emplace(Services::Options{folder.path().toStdString(), {}, [this] { return now; }});
    }

    Response get(const std::string& target) { return services->answer({"GET", target}); }
    Json read(const std::string& target) { return Json::parse(get(target).body); }
    Response post(const std::string& path, const std::string& form) {
        return services->answer({"POST", path, form});
    }

    static std::string scoreForm(const std::string& id, std::int64_t points,
                                 const Json& changes = Json::object()) {
        // The check joins the id, a 0 and the points, so id 9 with 5 points gives "905". It is not
        // worked out again after the changes, so a changed playerScore no longer fits it.
        Json record{{"celebrityID", 0},
                    {"leaderboardID", "1"},
                    {"sanityCheck", id + "0" + std::to_string(points)},
                    {"playerScore", points},
                    {"playerName", "Asha"},
                    {"avatarID", ""}};
        record.update(changes);
        return "uid=" + escape(id) + "&udi=d&usc=" + escape(record.dump());
    }

    Json ownRow(const std::string& id) {
        // The id goes into the query as it stands, while scoreForm() escapes it: "%2B91" becomes
        // "%252B91" in the form and is decoded to "%2B91" again, so both name one player.
        const Json board = read("/getDailyLeaderboardPosition?uid=" + id + "&ull=10");
        for (const Json& row : board["m_leaderboard"]) {
            if (row["userID"] == id)
                return row;
        }
        return {};
    }

    QTemporaryDir folder;
    Moment now = Day(2031y / March / 2) + 12h;
    std::optional<Services> services;
};

} // namespace

TEST_F(StandIn, ProfilesOutliveARestartAndAFormAndAQueryNameTheSamePlayer) {
    const std::string id = escape("+91 '; DROP TABLE profiles;--");
    const std::string full = R"({"Name":"Asha","Age":"30"})";
    const std::string event = R"({"Name":"Asha","HighestScore":"7"})";
    post("/savePlayerProfile", "uid=" + escape(id) + "&udi=d&uso=" + escape(full));
    // A profile saved with ugi is kept apart from the one without it, so neither overwrites the
    // other.
    post("/savePlayerProfile", "uid=" + escape(id) + "&udi=d&uso=" + escape(event) + "&ugi=100");
    restart();
    EXPECT_EQ(get("/savePlayerProfile?uid=" + id).body, full);
    EXPECT_EQ(get("/savePlayerProfile?uid=" + id + "&ugi=100").body, event);
    EXPECT_EQ(get("/savePlayerProfile?uid=" + id + "&ugi=101").body, "Profile Not Found.");
    post("/deleteProfile", "uid=" + escape(id));
    EXPECT_EQ(get("/savePlayerProfile?uid=" + id).body, "Profile Not Found.");
}

TEST_F(StandIn, TheDailyBoardKeepsTheBestAndItsLeadersBecomeWinners) {
    const std::string id = "%2B91";
    EXPECT_EQ(ownRow(id)["playerName"], "Not Ranked");
    post("/postDailyGameScore", scoreForm(id, 5));
    // Rank 13 means that twelve rows of the board stand above 5 points.
    EXPECT_EQ(ownRow(id)["playerRank"], "13");
    post("/postDailyGameScore", scoreForm(id, 2000000));
    post("/postDailyGameScore", scoreForm(id, 9));
    restart();
    EXPECT_EQ(ownRow(id)["playerScore"], "2000000");

    now += 24h;
    EXPECT_EQ(ownRow(id)["playerName"], "Not Ranked");
    const Json days = read("/getTournamentLeaderboard?uid=")["m_leaderboard"];
    // On 3 March the list spans six days, from 26 February, so the last but one is 2 March, when
    // the scores were posted.
    EXPECT_EQ(days.front()["m_date"], "26022031");
    EXPECT_EQ(days.back()["m_date"], "03032031");
    EXPECT_EQ(days[days.size() - 2]["m_data"][0]["userID"], id);
}

TEST_F(StandIn, MalformedRequestsAreRefusedAndChangeNothing) {
    post("/savePlayerProfile", R"(uid=9&uso={"Name":"Asha"})");
    // Joins the profile, both boards and the event document, so a change to one of them shows in a
    // single comparison.
    const auto snapshot = [&] {
        return get("/savePlayerProfile?uid=9").body + get("/getDailyLeaderboardPosition?uid=9&ull=99").body +
               get("/getMasterGameLeaderboard?uid=9&ull=99").body + get("/getDRAVCelebrity1?uid=9").body;
    };
    const std::string before = snapshot();
    // The cases range from missing fields and wrong types to broken escapes and very deep nesting.
    // Some turn on the check: 5000 points do not fit the "905" made for 5.
    const Request requests[] = {
        {"POST", "/savePlayerProfile", "uid=9"},
        {"POST", "/savePlayerProfile", R"(uid=9&uso={"Name":"As)"},
        {"POST", "/savePlayerProfile", R"(uid=9&uso={"Name":5})"},
        {"POST", "/savePlayerProfile", R"(uid=9&uso={"Name":"","x":)" + std::string(200000, '[')},
        {"POST", "/savePlayerProfile", R"(uid=9%2&uso={"Name":""})"},
        {"POST", "/deleteProfile", "uid="},
        {"GET", "/deleteProfile?uid=9"},
        {"POST", "/postDailyGameScore", scoreForm("", 5)},
        {"POST", "/postDailyGameScore", scoreForm("9", -5)},
        {"POST", "/postDailyGameScore", scoreForm("9", 5, {{"playerScore", "5"}})},
        {"POST", "/postMasterGameScore", scoreForm("9", 5, {{"playerScore", 5000}})},
        {"POST", "/updateDRAVScore", scoreForm("9", 5, {{"sanityCheck", ""}})},
        {"POST", "/promoter/confirm", "uid=9&tid=201"},
        {"GET", "/getDailyLeaderboardPosition?uid=9&ull=ten"},
        {"GET", "/updateDRAVFollowers?ucd=1x"},
        {"GET", "/getGameOtp?uid=9&uot=1"},
        {"GET", "/media/pictures/../../assets/pictures/night_road.jpg"},
    };
    for (const Request& request : requests)
        EXPECT_THAT(services->answer(request).status, AnyOf(400, 404))
            << request.target << request.body.substr(0, 99);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(StandIn, TheEventKeepsItsDatesAndConfirmationsUntilItIsOverAndThenStartsAnew) {
    const auto end = [&] {
        return read("/getDRAVCelebrity1?uid=9")["m_lstOfCelebrity"][0]["celebrityEventEndTime"];
    };
    const auto confirmed = [&](const std::string& query) {
        return read("/updateDRAVScanTasks?" + query)["error"] == "";
    };
    EXPECT_FALSE(confirmed("uid=9&tid=301"));
    post("/promoter/confirm", "uid=9&tid=301");
    // 26 days on it is noon of 28 March, the event's last day. The 12 hours added below reach
    // midnight, one second past its end, and the new event runs to 24 April, 26 days after 29
    // March.
    now += days(26);
    restart();
    EXPECT_EQ(end(), "03/28/2031 23:59:59");
    EXPECT_TRUE(confirmed("uid=9&tid=301"));
    EXPECT_FALSE(confirmed("uid=8&tid=301"));
    EXPECT_FALSE(confirmed("uid=9&tid=302"));
    now += 12h;
    EXPECT_EQ(end(), "04/24/2031 23:59:59");
    EXPECT_FALSE(confirmed("uid=9&tid=301"));
}

TEST_F(StandIn, EveryLinkAndIdOfTheProgrammeLeadsSomewhere) {
    const std::string document = get("/getDRAVCelebrity1?uid=9").body;
    // Each pattern captures an id or a path, and the prefix turns it into a request; a media path
    // is already one. The set below drops repeats.
    const std::pair<const char*, std::string> references[] = {
        {R"#("(/media/[^"]+)")#", ""},
        {R"#("taskID":(\d+))#", "/addDRAVCelebrityTask?uti="},
        {R"#(RewardID":(\d+))#", "/getDRAVReward?urd="},
        {R"#(RewardID":(\d+))#", "/updateDRAVReward?urd="}};
    for (const auto& [pattern, prefix] : references) {
        const std::regex reference(pattern);
        const std::set<std::string> found(
            std::sregex_token_iterator(document.begin(), document.end(), reference, 1), {});
        // Without this a pattern that matches nothing would pass.
        EXPECT_THAT(found, Not(IsEmpty()));
        for (const std::string& name : found) {
            const Response response = get(prefix + name);
            EXPECT_TRUE(response.status == 200 && response.body.find("Not Found") == std::string::npos)
                << name;
        }
    }
    EXPECT_EQ(get("/addDRAVCelebrityTask?uti=9").body, "Task Not Found.");
    EXPECT_EQ(get("/getDRAVReward?urd=9").body, "Reward Not Found.");
}

TEST_F(StandIn, AnEditOfTheConfigurationFileTakesEffectAtOnce) {
    const std::string file = folder.filePath("promotion.json").toStdString();
    EXPECT_EQ(read("/getDRAVPromo"), Json::parse(std::ifstream(file)));
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next request.
    std::ofstream(file) << R"({"m_CouponEnable": 1})";
    EXPECT_EQ(read("/getDRAVPromo")["m_CouponEnable"], 1);
    std::ofstream(file) << "{";
    EXPECT_EQ(get("/getDRAVPromo").status, 500);
}

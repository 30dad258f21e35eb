/*
 * Keeps the boards in one table, keyed by board and player, and answers requests to read or post
 * scores. A post is parsed by Upload, and enter() then writes the row only if it beats the one
 * already there. A read first calls addRegulars(), so that the recent days' boards and the master
 * board are peopled, then rows() ranks in SQL and turns the result into JSON. The clock given to
 * the constructor decides which day's board is meant.
 */
#include "standin/score_service.h"

#include <nlohmann/json.hpp>

#include <random>

namespace standin {

using namespace std::chrono_literals;
using std::chrono::days;

namespace {

constexpr days pastDays(5);
constexpr int winnersPerDay = 5;
constexpr int regularsPerDay = 12;
const std::string masterBoard = "master";

constexpr std::array firstNames{"Aarav",  "Meera", "Kabir",  "Ananya", "Rohan",  "Isha",   "Vikram", "Diya",
                                "Farhan", "Tara",  "Nikhil", "Zoya",   "Arjun",  "Kavya",  "Imran",  "Neha",
                                "Dev",    "Sana",  "Harjit", "Pooja",  "Joseph", "Anjali", "Tenzin"};

// The prefixes keep three kinds of key apart in the one board column: "day 2024-03-05", "board x"
// and plain "master". A named board called master becomes "board master" and so does not meet the
// master board.
std::string boardOf(Day day) {
    return "day " + written(day, "%Y-%m-%d");
}

std::string namedBoard(const std::string& id) {
    return "board " + id;
}

/// The same rider for the same day and place, whenever asked.
ScoreService::Score regular(Day day, int place) {
    // Consecutive places and days give consecutive serials, so no two riders share one. As 3571
    // and 9000 have no common factor, the five digits, 91000 to 99999, repeat only after 9000
    // serials, which is 750 days of twelve riders. A repeated number would make two riders one
    // player on the master board.
    const std::int64_t serial = dayNumber(day) * regularsPerDay + place;
    std::mt19937 chance(static_cast<unsigned>(serial));
    const std::string digits = std::to_string(91000 + serial * 3571 % 9000);
    // The generator is seeded by the serial alone, so the letter must be drawn before the points;
    // another order would give a known rider a different score.
    const char initial = "BCDGJKMNPRSTV"[chance() % 13];
    // The divisor grows with the place: 1 for place 0, 1.36 for place 1, 11.56 for place 11. The
    // first rider gets 220000 to 289999 and the last about 19000 to 25000.
    return {digits.substr(0, 3) + "55501" + digits.substr(3),
            firstNames[serial * 7 % firstNames.size()] + std::string{' ', initial, '.'},
            std::int64_t((220000 + chance() % 70000) / (1 + 0.3 * place + 0.06 * place * place))};
}

// Parsing and checking are separate steps, because postEvent() has to see the points and the check
// before it knows whether the check applies.
struct Upload {
    ScoreService::Score score;
    std::string board;
    std::string check;
    std::string expectedCheck;

    explicit Upload(const Request& request) {
        // Not const, since indexing a missing key then yields null, which fails the type tests
        // below.
        Json record = request.form().object("usc");
        const Json points = record["playerScore"];
        // A number of 2^63 or more turns negative in get() and is refused along with the negative
        // ones.
        if (!points.is_number_integer() || points.get<std::int64_t>() < 0 ||
            !record["celebrityID"].is_number_integer() || !record["playerName"].is_string() ||
            !record["leaderboardID"].is_string() || !record["sanityCheck"].is_string())
            throw Malformed("usc is not a score record");
        score = {request.formPlayer(), record["playerName"], points};
        board = record["leaderboardID"];
        check = record["sanityCheck"];
        // Plain text joined in this order: uid 7, celebrity 2 and 1500 points give "721500".
        expectedCheck = request.form().text("uid") + record["celebrityID"].dump() + points.dump();
    }

    const ScoreService::Score& checked() const {
        if (check != expectedCheck)
            throw Malformed("sanityCheck does not match the score");
        return score;
    }
};

// The player goes out escaped, so whoever looks for a player in the finished rows must escape the
// name first, as position() does.
Json entry(const std::string& player, const std::string& name, const std::string& points,
           const std::string& rank, const std::string& when) {
    return {{"playergpID", ""},   {"playerName", name},   {"playerScore", points},
            {"playerRank", rank}, {"playDateTime", when}, {"userID", escape(player)}};
}

} // namespace

ScoreService::ScoreService(Database& database, Clock clock) : database_(database), clock_(std::move(clock)) {
    database_.run("CREATE TABLE IF NOT EXISTS scores (board TEXT, player TEXT, name TEXT, points INTEGER,"
                  " played INTEGER, PRIMARY KEY (board, player))");
}

void ScoreService::enter(const std::string& board, const Score& score, Moment when) {
    // The primary key makes a player's second score a conflict, and the update then happens only
    // for more points. An equal score leaves the old row with its earlier time, which wins ties in
    // rows().
    database_.run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE"
                  " SET name = ?3, points = ?4, played = ?5 WHERE points < ?4",
                  {board, score.player, score.name, score.points, when.time_since_epoch().count()});
}

void ScoreService::enterOnDay(Day day, const Score& score) {
    enter(boardOf(day), score, day);
}

void ScoreService::addRegulars() {
    const Day today = dayOf(clock_());
    if (peopledUntil_ == today)
        return;
    // Six boards, today's included. Filling them again, after a restart or on the next day,
    // changes nothing, since regular() repeats its points and enter() ignores equal ones.
    for (Day day = today - pastDays; day <= today; ++day) {
        for (int place = 0; place < regularsPerDay; ++place) {
            enterOnDay(day, regular(day, place));
            enter(masterBoard, regular(day, place), day);
        }
    }
    peopledUntil_ = today;
}

Json ScoreService::rows(const std::string& board, std::int64_t length, const std::string& player) {
    Json list = Json::array();
    // The place is computed in the inner query, before the filter, so the player's own row keeps
    // its true rank: with length 10 and a player in place 37, eleven rows come back.
    for (const Database::Row& row :
         database_.run("SELECT * FROM (SELECT player, name, points,"
                       " row_number() OVER (ORDER BY points DESC, played, player) AS place, played"
                       " FROM scores WHERE board = ?) WHERE place <= ? OR player = ? ORDER BY place",
                       {board, length, player}))
        list.push_back(entry(row[0], row[1], row[2], row[3], written(Moment(1s * std::stoll(row[4])))));
    return list;
}

Response ScoreService::position(const std::string& board, const Request& request) {
    const std::string player = request.query().text("uid");
    const std::int64_t length = request.query().number("ull");
    if (length < 1 || length > 1000)
        throw Malformed("ull is out of range");
    addRegulars();
    Json list = rows(board, length, player);
    const auto isOwn = [&](const Json& row) { return row["userID"] == escape(player); };
    // A player without a row is put after the last: on a board of 12 the rank is 13. Without a uid
    // nothing is added.
    if (!player.empty() && std::none_of(list.begin(), list.end(), isOwn)) {
        const auto last = database_.run("SELECT count(*) + 1 FROM scores WHERE board = ?", {board});
        list.push_back(entry(player, "Not Ranked", "0", last[0][0], ""));
    }
    return Response::json({{"m_leaderboard", list}});
}

Response ScoreService::winners(const Request& request) {
    request.query().text("uid");
    addRegulars();
    // Today's standings come last: the app takes the latest day for the one still being played.
    Json list = Json::array();
    const Day today = dayOf(clock_());
    for (Day day = today - pastDays; day <= today; ++day)
        list.push_back({{"m_data", rows(boardOf(day), winnersPerDay)}, {"m_date", written(day, "%d%m%Y")}});
    return Response::json({{"m_leaderboard", list}});
}

Response ScoreService::daily(const Request& request) {
    return position(boardOf(dayOf(clock_())), request);
}

Response ScoreService::master(const Request& request) {
    return position(masterBoard, request);
}

Response ScoreService::named(const Request& request) {
    return position(namedBoard(request.query().filled("uli")), request);
}

Response ScoreService::postDaily(const Request& request) {
    enter(boardOf(dayOf(clock_())), Upload(request).checked(), clock_());
    return Response::success("Score saved.");
}

Response ScoreService::postMaster(const Request& request) {
    enter(masterBoard, Upload(request).checked(), clock_());
    return Response::success("Score saved.");
}

Response ScoreService::postNamed(const Request& request) {
    const Upload upload(request);
    enter(namedBoard(upload.board), upload.score, clock_());
    return Response::success("Score saved.");
}

// A zero without a check leaves the board as it was and still reports success; a zero with a check
// is compared like any other score.
Response ScoreService::postEvent(const Request& request) {
    const Upload upload(request);
    // Someone who follows no celebrity sends an unchecked zero.
    if (upload.score.points > 0 || !upload.check.empty())
        enter(namedBoard(upload.board), upload.checked(), clock_());
    return Response::success("Score saved.");
}

} // namespace standin

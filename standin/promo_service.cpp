/*
 * Answers the promo requests from a programme document that is built afresh for each of them.
 * programme() takes either the document set by setProgramme() or the demonstration one, dated by
 * eventStart() and raised by the stored tallies. Follows and claims only add to those tallies, so
 * their effect shows the next time the document is built. Confirmations are stored per event and
 * read back by checkTask().
 */
#include "standin/promo_service.h"

#include "standin/demonstration.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace standin {

namespace {

// Reported for a confirmed task; 0 takes its place while there is no confirmation.
constexpr std::int64_t promoterId = 7;

/// The first record, at any depth, that has this id under `key` and also has the key `mark`.
Json* find(Json& within, const char* key, std::int64_t id, const char* mark) {
    // contains() is false for anything but an object, so arrays pass through here unharmed, and
    // the index is used only once the key is known to exist.
    if (within.contains(key) && within.contains(mark) && within[key] == id)
        return &within;
    // Iterating over a plain value in this library yields the value itself, so without this test
    // the recursion would never end.
    if (!within.is_structured())
        return nullptr;
    // Goes depth first in document order; if two records share an id, the earlier one is found.
    for (Json& child : within) {
        if (Json* found = find(child, key, id, mark))
            return found;
    }
    return nullptr;
}

// Banners and assets carry a celebrityID too, but no celebrityName, so the mark leads to the full
// record.
Json* findCelebrity(Json& programme, std::int64_t id) {
    return find(programme, "celebrityID", id, "celebrityName");
}

Json* findTask(Json& programme, std::int64_t id) {
    return find(programme, "taskID", id, "taskName");
}

Json* findReward(Json& programme, std::int64_t id) {
    return find(programme, "rewardID", id, "rewardName");
}

} // namespace

PromoService::PromoService(Database& database, Clock clock, std::filesystem::path configurationFile,
                           TextMessage send)
    : database_(database), clock_(std::move(clock)), configurationFile_(std::move(configurationFile)),
      send_(std::move(send)) {
    database_.run("CREATE TABLE IF NOT EXISTS events (start INTEGER PRIMARY KEY)");
    // The column what holds the JSON key that the number is added to, and id the record it belongs
    // to.
    database_.run(
        "CREATE TABLE IF NOT EXISTS tallies (what TEXT, id INTEGER, n INTEGER, PRIMARY KEY (what, id))");
    // With the event in the key, a confirmation from an earlier event does not count in a later
    // one.
    database_.run("CREATE TABLE IF NOT EXISTS confirmations (event INTEGER, player TEXT, task INTEGER,"
                  " time TEXT, PRIMARY KEY (event, player, task))");
    // Written only if absent, so that edits survive a restart.
    if (!configurationFile_.empty() && !exists(configurationFile_))
        std::ofstream(configurationFile_) << defaultConfiguration().dump(4) << '\n';
}

Json PromoService::defaultConfiguration() {
    return {{"m_UpgradeURL", ""},  {"m_AdEnable", 0},
            {"m_CouponEnable", 0}, {"m_LeaderboardID", "19122019001"},
            {"m_gameID", "100"},   {"m_forceUpdate", "1.0"},
            {"m_tickerText", ""}};
}

Response PromoService::configuration(const Request&) {
    if (configurationFile_.empty())
        return Response::json(defaultConfiguration());
    // Read again for each request, so an edit takes effect without a restart. Broken JSON gives a
    // discarded value, which the next check turns into an error.
    const Json stored = Json::parse(std::ifstream(configurationFile_), nullptr, false);
    if (!stored.is_object())
        throw std::runtime_error(configurationFile_.string() + " is not a JSON object");
    return Response::json(stored);
}

// A new end time makes the app start the event's score afresh, so an event keeps its dates until it is over.
Day PromoService::eventStart() {
    const Day today = dayOf(clock_());
    // An event that began on day 100 is found up to day 127; on day 128 the second condition
    // fails, as 100 is not greater than 128 - 28.
    const auto running = database_.run("SELECT start FROM events WHERE start <= ? AND start > ?",
                                       {dayNumber(today), dayNumber(today - eventLength)});
    if (!running.empty())
        return Day(std::chrono::days(std::stoll(running[0][0])));
    // Begins yesterday, so the event is already open. The insert cannot meet an existing row,
    // since the query above would have found that start.
    const Day start = today - std::chrono::days(1);
    database_.run("INSERT INTO events VALUES (?)", {dayNumber(start)});
    return start;
}

Json PromoService::programme() {
    // A document set from outside is returned as it is, without the tallies.
    if (!ownProgramme_.empty())
        return Json::parse(ownProgramme_);
    Json document = demonstrationProgramme(baseAddress_, eventStart(), clock_());
    for (const Database::Row& tally : database_.run("SELECT what, id, n FROM tallies")) {
        const std::int64_t id = std::stoll(tally[1]);
        const std::string& key = tally[0];
        // A tally whose record is no longer in the document is skipped. Three follows of celebrity
        // 2 turn 39675 followers into 39678.
        if (Json* record = key == "rewardConsumed" ? findReward(document, id) : findCelebrity(document, id))
            (*record)[key] = record->value(key, 0) + std::stoll(tally[2]);
    }
    return document;
}

void PromoService::setProgramme(const Json& document) {
    ownProgramme_ = document.dump();
}

// The first call stores 1 and later ones add to it, in one statement that depends on the primary
// key. The name must be a key that programme() knows how to place: rewardConsumed goes to a
// reward, anything else to a celebrity.
void PromoService::count(const std::string& what, std::int64_t id) {
    database_.run("INSERT INTO tallies VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET n = n + 1", {what, id});
}

Response PromoService::celebrities(const Request& request) {
    // The value is not used; the call refuses a request without uid.
    request.query().text("uid");
    return Response::json(programme());
}

Response PromoService::follow(const Request& request) {
    const std::int64_t id = request.query().number("ucd");
    // Kept in a variable because the pointer found next points into it.
    Json document = programme();
    const Json* celebrity = findCelebrity(document, id);
    // Checked before counting, so unknown ids leave no tally behind. The answer has status 200
    // with the reason in its error field.
    if (!celebrity)
        return Response::error(200, "Celebrity Not Found.");
    count("celebrityFollowers", id);
    return Response::success("You now follow " + celebrity->value("celebrityName", "") + ".");
}

Response PromoService::task(const Request& request) {
    Json document = programme();
    const Json* task = findTask(document, request.query().number("uti"));
    return task ? Response::json(*task) : Response::text("Task Not Found.");
}

Response PromoService::reward(const Request& request) {
    Json document = programme();
    const Json* reward = findReward(document, request.query().number("urd"));
    return reward ? Response::json(*reward) : Response::text("Reward Not Found.");
}

Response PromoService::claimReward(const Request& request) {
    const std::int64_t id = request.query().number("urd");
    Json document = programme();
    const Json* reward = findReward(document, id);
    if (!reward)
        return Response::error(200, "Reward Not Found.");
    // Comes after the lookup, so that only rewards in the programme are counted.
    count("rewardConsumed", id);
    return Response::success("You have won: " + reward->value("rewardName", ""));
}

Response PromoService::confirmTask(const Request& request) {
    const std::int64_t id = request.form().number("tid");
    Json document = programme();
    const Json* task = findTask(document, id);
    // Games and check-ins have no code and are refused here like unknown ids.
    if (!task || task->value("taskQRCode", "").empty())
        throw Malformed("there is no QR task " + std::to_string(id));
    // A repeated confirmation is ignored and the first time stays.
    database_.run("INSERT OR IGNORE INTO confirmations VALUES (?, ?, ?, ?)",
                  {dayNumber(eventStart()), request.formPlayer(), id, written(clock_())});
    return Response::success("Confirmed: " + task->value("taskName", ""));
}

Response PromoService::checkTask(const Request& request) {
    // The query is decoded once and gives the same plain id that confirmTask() stored after
    // decoding twice.
    const std::string player = request.query().text("uid");
    const std::int64_t id = request.query().number("tid");
    const auto rows =
        database_.run("SELECT time FROM confirmations WHERE event = ? AND player = ? AND task = ?",
                      {dayNumber(eventStart()), player, id});
    const bool confirmed = !rows.empty();
    // The player id goes back in its escaped form. A task without a confirmation gets an ordinary
    // answer with status 0, whether or not the programme has such a task.
    return Response::json({{"promoterid", confirmed ? promoterId : 0},
                           {"userid", escape(player)},
                           {"taskid", id},
                           {"task_update_time", confirmed ? rows[0][0] : ""},
                           {"error", confirmed ? "" : "No promoter has confirmed this task."},
                           {"status", confirmed ? "1" : "0"}});
}

Response PromoService::sendCode(const Request& request) {
    const Fields query = request.query();
    const std::string& number = query.filled("uid");
    const std::int64_t code = query.number("uot");
    // A code such as 0999 is read as 999 and refused, so the number sent has exactly four digits.
    if (code < 1000 || code > 9999)
        throw Malformed("uot is not a four-digit code");
    // The sender may be left empty, and calling an empty function would throw.
    if (send_)
        send_(number, "Your Marlox Racing code is " + std::to_string(code));
    return Response::success("Code sent.");
}

} // namespace standin

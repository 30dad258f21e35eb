/*
 * Stores profiles as the JSON text they arrived in, one row per player and game, and returns that
 * text unchanged. Reading, saving and removing share the decoded player id as key, so a form's
 * doubly escaped id finds the same row as a query's.
 */
#include "standin/profile_service.h"

#include <nlohmann/json.hpp>

namespace standin {

namespace {
/// The full profile is filed under no game.
std::string gameOf(const Fields& fields) {
    // The prefix keeps a game with an empty ugi apart from the full profile; ugi=7 is filed under
    // "game 7".
    return fields.has("ugi") ? "game " + fields.text("ugi") : "";
}
} // namespace

ProfileService::ProfileService(Database& database) : database_(database) {
    database_.run("CREATE TABLE IF NOT EXISTS profiles (player TEXT, game TEXT, record TEXT,"
                  " PRIMARY KEY (player, game))");
}

Response ProfileService::read(const Request& request) {
    const Fields query = request.query();
    const auto rows = database_.run("SELECT record FROM profiles WHERE player = ? AND game = ?",
                                    {query.text("uid"), gameOf(query)});
    return rows.empty() ? Response::text("Profile Not Found.")
                        : Response{200, "application/json", rows[0][0]};
}

Response ProfileService::save(const Request& request) {
    const Fields form = request.form();
    // Indexing a missing Name adds a null, which is not a string, so such a record is refused as
    // well.
    if (!form.object("uso")["Name"].is_string())
        throw Malformed("uso is not a profile");
    // One can sign up without having registered; the device then stands for the player.
    const bool unregistered = form.text("uid").empty() && !form.has("ugi");
    // Replacing relies on the primary key of player and game. An empty uid together with a ugi is
    // refused by formPlayer().
    database_.run("INSERT OR REPLACE INTO profiles VALUES (?, ?, ?)",
                  {unregistered ? form.filled("udi") : request.formPlayer(), gameOf(form), form.text("uso")});
    return Response::success("Profile saved.");
}

Response ProfileService::remove(const Request& request) {
    // Names no game, so the event profiles go along with the full one.
    database_.run("DELETE FROM profiles WHERE player = ?", {request.formPlayer()});
    return Response::success("Profile deleted.");
}

} // namespace standin

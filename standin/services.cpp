/*
 * Takes a request, picks the handler for it and turns failures into HTTP error responses. answer()
 * serves media files straight from disk and passes everything else to route() inside one database
 * transaction, where a table finds the member function to call. The promo, profile and score
 * services share the one database that the constructor opens.
 */
#include "standin/services.h"

#include <fstream>
#include <sstream>

namespace standin {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view mediaPrefix = "/media/";

// The folder has to exist before the database is opened in it, so it is created here; one that
// exists already is left as it is.
fs::path fileIn(const fs::path& folder, const char* name) {
    if (folder.empty())
        return {};
    fs::create_directories(folder);
    return folder / name;
}

Response mediaFile(const std::string& name) {
    // Found once, beside the executable, so the working directory does not matter.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "services-media";
    static const std::map<fs::path, std::string> types{{".jpg", "image/jpeg"}, {".webm", "video/webm"}};
    const fs::path relative(name);
    const auto type = types.find(relative.extension());
    std::ifstream file;
    // The parent must be exactly one of the two names: "pictures/a.jpg" is opened,
    // "pictures/old/a.jpg" and "a.jpg" are not. A refused name leaves the stream closed and ends
    // in the 404 below, so type can be dereferenced after it.
    if (type != types.end() && (relative.parent_path() == "pictures" || relative.parent_path() == "videos"))
        file.open(folder / relative, std::ios::binary);
    if (!file.is_open())
        return Response::error(404, "no such file");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {200, type->second, bytes.str()};
}

} // namespace

// Members are initialised in the order of their declaration, so database_ must stay declared
// before the services that take a reference to it.
Services::Services(const Options& options)
    : database_(fileIn(options.folder, "services.sqlite")),
      promo_(database_, options.clock, fileIn(options.folder, "promotion.json"), options.sendText),
      profiles_(database_), scores_(database_, options.clock) {}

Response Services::answer(const Request& request) {
    try {
        if (request.method == "GET" && request.target.starts_with(mediaPrefix))
            return mediaFile(request.path().substr(mediaPrefix.size()));
        return database_.transaction([&] { return route(request); });
    } catch (const Malformed& problem) {
        // Handlers are tried in order, so Malformed stands first: a request that cannot be read is
        // a 400, other standard exceptions are a 500.
        return Response::error(400, problem.what());
    } catch (const std::exception& problem) {
        return Response::error(500, problem.what());
    }
}

Response Services::route(const Request& request) {
    const auto to = [&](auto& service, auto handler) {
        return [&service, &request, handler] { return (service.*handler)(request); };
    };
    // Built anew for each call, because the handlers hold a reference to this request; a table
    // kept between calls would refer to one that is gone.
    const std::map<std::string, std::function<Response()>> routes{
        {"GET /getDRAVPromo", to(promo_, &PromoService::configuration)},
        {"GET /getDRAVCelebrity1", to(promo_, &PromoService::celebrities)},
        {"GET /updateDRAVFollowers", to(promo_, &PromoService::follow)},
        {"GET /updateDRAVReward", to(promo_, &PromoService::claimReward)},
        {"GET /addDRAVCelebrityTask", to(promo_, &PromoService::task)},
        {"GET /getDRAVReward", to(promo_, &PromoService::reward)},
        {"GET /updateDRAVScanTasks", to(promo_, &PromoService::checkTask)},
        {"GET /getGameOtp", to(promo_, &PromoService::sendCode)},
        {"POST /promoter/confirm", to(promo_, &PromoService::confirmTask)},
        {"POST /updateDRAVScore", to(scores_, &ScoreService::postEvent)},

        {"GET /savePlayerProfile", to(profiles_, &ProfileService::read)},
        {"POST /savePlayerProfile", to(profiles_, &ProfileService::save)},
        {"POST /deleteProfile", to(profiles_, &ProfileService::remove)},

        {"GET /getTournamentLeaderboard", to(scores_, &ScoreService::winners)},
        {"GET /getDailyLeaderboardPosition", to(scores_, &ScoreService::daily)},
        {"GET /getMasterGameLeaderboard", to(scores_, &ScoreService::master)},
        {"GET /getGameLeaderboard", to(scores_, &ScoreService::named)},
        {"POST /postMasterGameScore", to(scores_, &ScoreService::postMaster)},
        {"POST /postDailyGameScore", to(scores_, &ScoreService::postDaily)},
        {"POST /postGameScore", to(scores_, &ScoreService::postNamed)},
    };
    // The method is part of the key, so GET and POST of /savePlayerProfile reach different
    // handlers, and a known path with the wrong method is a 404.
    const auto found = routes.find(request.method + ' ' + request.path());
    return found == routes.end() ? Response::error(404, "no such path") : found->second();
}

} // namespace standin

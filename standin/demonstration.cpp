/*
 * Builds the programme document from three constant tables. The function at the end makes a Writer
 * for a single call; its document() walks the celebrities, celebrity() nests that star's tasks and
 * rewards, and assets and banners go into lists of their own beside them. The base address, the
 * first day and the current moment are the shared state, fixed at construction. The tables refer
 * to each other by id, and PromoService later looks records up by id, so the ids of celebrities,
 * tasks and rewards must each stay unique.
 */
#include "standin/demonstration.h"

#include <nlohmann/json.hpp>

#include <span>

namespace standin {

namespace {

using Text = const char*;

// Ids must run from 1 without gaps, because opens() and closes() work out the event's dates from
// them. An id also names the star's pictures and serves as the id of the main prize, with 10 + id
// for the fan badge. Ids 1 to 5 therefore take rewards 1 to 5 and 11 to 15; a star with id 11
// would collide with the first one's badge.
struct Celebrity {
    int id;
    Text name, description, prize, ticker;
    int followers;
    std::array<double, 3> colour;
};

// The hundreds of an id give the kind: 1 game, 2 check-in, 3 QR.
struct Task {
    // Has to lie between 100 and 399, since task() uses id / 100 - 1 as an index into an array of
    // three.
    int id;
    // The picture is the last part of a file name: "ride" becomes task_ride.jpg.
    Text picture, name, description, place, position, reward, deed;
};

// Owner 0 means the home screen, any other owner is a celebrity's id. The link is an id written as
// text and nothing checks it against the other tables, so renumbering a task or a celebrity means
// changing the links too.
struct Banner {
    int owner;
    Text picture, link;
};

// clang-format off
constexpr Celebrity celebrities[] = {
    {1, "Mr.Qelto", "Stunt rider, film hero and owner of the finest moustache on two wheels. Ride, check in and scan your way to a day on set with him.",
     "A day on set with Mr.Qelto", "Mr.Qelto's fan festival is live!  Check in around town, meet our promoters and ride for the top spot.",
     48210, {0.95, 0.33, 0.24}},
    {2, "Pelumo", "The voice of every summer. Her stadium tour stops here next, and her biggest fans go backstage.",
     "Backstage passes for Pelumo", "Pelumo's tour is on its way.  Follow her to hear first when it starts.",
     39675, {0.96, 0.26, 0.55}},
    {3, "Obreck", "Opening batsman, captain and serial breaker of windows. Earn a place in the nets beside him.",
     "Net practice with Obreck", "Obreck is padding up.  His event opens soon.",
     35120, {0.13, 0.72, 0.52}},
    {4, "Voska", "Producer and DJ who turns traffic noise into dance floors. Win a night in the booth.",
     "A night in Voska's booth", "Voska is mixing something new.  Stay tuned.",
     27840, {0.16, 0.70, 0.94}},
    {5, "Zintra", "Rally champion three years running. Her passenger seat is free for one very brave fan.",
     "A hot lap with Zintra", "Zintra is warming up the tyres.  Her event opens soon.",
     22365, {0.58, 0.36, 0.96}},
};

// The hub looks at the first three tasks, so one of each kind comes first.
constexpr Task tasks[] = {
    {101, "ride", "Night Ride", "Weave through the traffic", "", "", "Rider's badge", ""},
    {201, "cafe", "Chai Stop", "Pit Stop Café", "Pit Stop Café, Lantern Street", "19.0790,72.8810", "A free masala chai", ""},
    {301, "garage", "Helmet Selfie", "Try on the hero's helmet", "Marlox Garage, Clock Tower Road", "19.0728,72.8826",
     "A signed poster", "Take a selfie in the helmet, then let the promoter scan your code."},
    {102, "pool", "Trick Shot", "Clear the pool table", "", "", "Cue master's badge", ""},
    {202, "beach", "Sunset Point", "Seashell Promenade", "Seashell Promenade, north steps", "19.0980,72.8265", "A pair of riding shades", ""},
    {203, "fort", "Hill Climb", "Eagle Fort Lookout", "Eagle Fort Lookout, Ghat Road", "18.7546,73.4062", "A Marlox riding jacket", ""},
    {302, "cinema", "First Show", "Pose at the premiere wall", "Starlight Cinema, main foyer", "19.1136,72.8697",
     "Two cinema tickets", "Strike the hero's pose, then let the promoter scan your code."},
    {303, "music", "Theme Tune", "Hum the film's theme tune", "Spin City Records, Market Lane", "19.0544,72.8406",
     "The soundtrack on vinyl", "Hum the first line, then let the promoter scan your code."},
};

// A home banner links to a celebrity, a celebrity's banner to one of their tasks.
constexpr Banner banners[] = {
    {0, "home_1", "1"}, {0, "home_2", "2"}, {0, "home_3", "3"}, {0, "home_4", "4"}, {0, "home_5", "5"},
    {1, "ride", "101"}, {1, "cafe", "201"}, {1, "garage", "301"}, {1, "beach", "202"}, {1, "cinema", "302"},
    {1, "fort", "203"}, {1, "music", "303"},
};
// clang-format on

class Writer {
public:
    // The base address must come without a slash at its end, because one is added here.
    Writer(const std::string& baseAddress, Day start, Moment now)
        : media_(baseAddress + "/media/"), start_(start), now_(now) {}

    Json document() const {
        Json people = Json::array();
        Json links = Json::array();
        // Both lists are filled in the same pass, so an entry of one matches the entry at the same
        // index of the other.
        for (const Celebrity& who : celebrities) {
            people.push_back(celebrity(who));
            links.push_back(assets(who));
        }
        Json posters = Json::array();
        // The size is read before the new banner is added, so the twelve banners are numbered 1 to
        // 12 in table order.
        for (const Banner& poster : banners)
            posters.push_back(banner(poster, int(posters.size()) + 1));
        // The banner count is taken from the table and gives 5 here. The asset record is wrapped
        // in an explicit array because the document holds a list there, even for one record.
        return {{"m_noOfHomeBanners", std::ranges::count(banners, 0, &Banner::owner)},
                {"m_noScanTaskMultiplier", 50.0},
                {"m_noLocationMultiplier", 50.0},
                {"m_lstOfCelebrity", people},
                {"m_lstofBanners", posters},
                {"m_lstofAssets",
                 Json::array({{{"weeklyTaskVideoURL", video("tournament")}, {"celebrityIconURL", links}}})},
                {"m_HomeTicker",
                 "Welcome to Marlox Racing!  Five stars, five events, and a prize behind every task."},
                {"m_updateVersion", "1.0"},
                {"m_updateURL", "https://store.example/store/apps/details?id=com.marlox.racing"},
                {"m_serverTime", written(now_)}};
    }

private:
    std::string picture(const std::string& name) const { return media_ + "pictures/" + name + ".jpg"; }
    // For the kind "icon_" and celebrity 2 this gives pictures/icon_2.jpg below the media address.
    std::string picture(Text kind, const Celebrity& who) const {
        return picture(kind + std::to_string(who.id));
    }
    std::string video(Text name) const { return media_ + "videos/" + name + ".webm"; }
    // Events follow each other in order of id, each 28 days long: celebrity 1 opens on the start
    // day itself, celebrity 2 opens 28 days later.
    std::string opens(int celebrity) const { return written(start_ + eventLength * (celebrity - 1)); }
    // One second before the next event opens, so that two events never overlap. Counting the start
    // as day 0, celebrity 2 runs from the beginning of day 28 to 23:59:59 on day 55.
    std::string closes(int celebrity) const {
        return written(start_ + eventLength * celebrity - std::chrono::seconds(1));
    }

    // The consumed count starts at 0 here; PromoService::programme() adds the claims stored in the
    // database to it.
    static Json reward(int id, const std::string& name, int stock, const std::string& icon) {
        return {{"rewardIconURL", icon},
                {"rewardName", name},
                {"rewardID", id},
                {"rewardCount", stock},
                {"rewardConsumed", 0}};
    }

    // Tasks are shared between celebrities, so the id, the dates and the reward are worked out
    // anew for each pairing of task and star.
    Json task(const Task& what, const Celebrity& who) const {
        // The first celebrity keeps the table's ids, the others get their own range: task 101
        // becomes 2101 for celebrity 2. Without this a lookup by id would stop at the first star's
        // copy.
        const int id = what.id + (who.id == 1 ? 0 : who.id * 1000);
        // Taken from the table's id and not from the new one, since 2101 / 100 would be 21 and far
        // outside the array of bonus points.
        const int kind = what.id / 100;
        // Passes the text on for QR tasks only. PromoService::confirmTask() relies on this, as it
        // accepts a task only if its code is not empty.
        const auto forQr = [&](const std::string& text) { return kind == 3 ? text : ""; };
        const std::string icon = picture(std::string("task_") + what.picture);
        // Reward ids start at 10000 plus the task's id, for example 12101 for task 2101, which
        // keeps them clear of the prizes and fan badges. The id appears both inside the reward and
        // beside it, and the two must agree. The bonus is 0, 30 or 50 for kinds 1, 2 and 3.
        return {{"taskID", id},
                {"taskName", what.name},
                {"taskStatus", 0},
                {"taskScore", kind == 1 ? 1.0 : 0.0},
                {"taskQRCode", forQr("MARLOX-" + std::to_string(id))},
                {"taskLocation", what.position},
                {"taskDescription", what.description},
                {"taskLocationDescription", what.place},
                {"taskRewardDescription", what.reward},
                {"taskStartDateTime", opens(who.id)},
                {"taskEndDateTime", closes(who.id)},
                {"taskReward", reward(10000 + id, what.reward, 500, icon)},
                {"taskRewardID", 10000 + id},
                {"taskBonusPoints", std::array{0.0, 30.0, 50.0}[kind - 1]},
                {"taskStep1Description", forQr(std::string("Go to ") + what.place + '.')},
                {"taskStep2Description", forQr("Find our promoter in the gold Marlox jacket.")},
                {"taskStep3Description", what.deed},
                {"taskIcon", icon}};
    }

    Json celebrity(const Celebrity& who) const {
        // The first celebrity gets the whole task table, the others a shorter selection.
        const bool featured = who.id == 1;
        Json list = Json::array();
        // The first four tasks are two games, one check-in and one QR task, so the order of the
        // table decides what the other stars offer. The table must keep at least four entries,
        // because first() does not check its argument.
        for (const Task& what : std::span(tasks).first(featured ? std::size(tasks) : 4))
            list.push_back(task(what, who));
        const auto [r, g, b] = who.colour;
        // The QR and check-in counts are written by hand and must match the list above: 3 of each
        // in the full table, 1 of each in the first four. The follower number is only the starting
        // value, to which PromoService adds the stored follows.
        return {{"celebrityID", who.id},
                {"celebrityName", who.name},
                {"celebrityIconURL", picture("icon_", who)},
                {"celebrityDescription", who.description},
                {"celebrityRewardDescription", std::string("The top fans win: ") + who.prize},
                {"celebrityFollowRewardDescription", std::string("Follow ") + who.name + " for a fan badge"},
                {"celebrityFollowers", who.followers},
                {"m_celebrityActiveTaskList", list},
                {"celebrityEventEndTime", closes(who.id)},
                {"celebrityEventStartTime", opens(who.id)},
                {"serverTime", written(now_)},
                {"celebrityReward", reward(who.id, who.prize, 3, picture("reward_", who))},
                {"followReward", reward(10 + who.id, "Fan badge", 100000, picture("icon_", who))},
                {"celebrityRewardID", who.id},
                {"eventLeaderboardID", "event-" + std::to_string(who.id)},
                {"followRewardID", 10 + who.id},
                {"celebrityBanners", std::ranges::count(banners, who.id, &Banner::owner)},
                {"celebrityTicker", who.ticker},
                {"celebrityBGURL", picture("background_", who)},
                {"celebrityQRCount", featured ? 3 : 1},
                {"celebrityCheckinCount", featured ? 3 : 1},
                {"celebrityColor", {{"r", r}, {"g", g}, {"b", b}, {"a", 1.0}}},
                {"weeklyTaskVideoURL", video("tournament")},
                {"introVideoURL", video("welcome")}};
    }

    // Carries a celebrityID but no celebrityName, which is how findCelebrity() in the promo
    // service tells it from the full record.
    Json assets(const Celebrity& who) const {
        return {{"celebrityIconURL", picture("icon_", who)},
                {"celebrityIconURLa", picture("background_", who)},
                {"celebrityIconURLb", picture("banner_home_", who)},
                {"celebrityIconURLc", picture("reward_", who)},
                {"introVideoURL", video("welcome")},
                {"celebrityID", who.id}};
    }

    // Position and id are the same number. The dates are those of the first celebrity's event,
    // whoever owns the banner.
    Json banner(const Banner& poster, int id) const {
        return {{"bannerPosition", id},
                {"bannerID", id},
                {"bannerImgURL", picture(std::string("banner_") + poster.picture)},
                {"celebrityID", poster.owner},
                {"bannerLink", poster.link},
                {"bannerEndDate", closes(1)},
                {"bannerStartDate", opens(1)}};
    }

    // Ends in a slash, so folder names can be appended directly.
    std::string media_;
    // The day on which the first celebrity's event opens; the other dates are offsets from it.
    Day start_;
    // Read once by the caller, so that the server times within one document agree.
    Moment now_;
};

} // namespace

Json demonstrationProgramme(const std::string& baseAddress, Day start, Moment now) {
    return Writer(baseAddress, start, now).document();
}

} // namespace standin

/*
 * Builds the addresses of the web requests from a service, a fixed path and a query that grows
 * step by step. The with and forPlayer methods are const and return a new ServiceUrl, so the
 * shared constants in Endpoint stay bare paths and each request starts its query afresh. text()
 * turns the finished value into the string that the client hands to the HTTP layer.
 */
#pragma once

#include <QString>

/// A path of one of the three services, with the query built so far.
class ServiceUrl {
public:
    enum Service { Promo, Profile, Score };

    // Keeps the pointer and does not copy the text, so path must outlive the object and its
    // copies. The string literals below do.
    ServiceUrl(Service service, const char* path) : service_(service), path_(path) {}

    /// Appends a query value, escaped.
    ServiceUrl with(const char* key, const QString& value) const;
    // Goes through the text overload: with("tid", 7) gives the same query as with("tid", "7").
    ServiceUrl with(const char* key, qint64 value) const { return with(key, QString::number(value)); }
    /// Appends `uid`. Player ids are stored escaped, so this one is not escaped a second time.
    ServiceUrl forPlayer(const QString& playerId) const;
    ServiceUrl forPlayer() const;

    QString text() const;

private:
    Service service_;
    const char* path_;
    QString query_;
};

/// `get(Endpoint::m_TaskCompletionUrl.forPlayer().with("tid", id))`
namespace Endpoint {

inline const ServiceUrl gameData{ServiceUrl::Promo, "/getDRAVPromo"};
inline const ServiceUrl CelebrityDataUrl{ServiceUrl::Promo, "/getDRAVCelebrity1"};
inline const ServiceUrl updateDRAVFollowers{ServiceUrl::Promo, "/updateDRAVFollowers"};
inline const ServiceUrl updateDRAVReward{ServiceUrl::Promo, "/updateDRAVReward"};
inline const ServiceUrl updateDRAVScoreURL{ServiceUrl::Promo, "/updateDRAVScore"};
inline const ServiceUrl m_TaskDataUrl{ServiceUrl::Promo, "/addDRAVCelebrityTask"};
inline const ServiceUrl m_RewardDataUrl{ServiceUrl::Promo, "/getDRAVReward"};
inline const ServiceUrl m_TaskCompletionUrl{ServiceUrl::Promo, "/updateDRAVScanTasks"};
inline const ServiceUrl otpurl{ServiceUrl::Promo, "/getGameOtp"};

// Shares its path with saveDRAVProfileURL: reads GET it with the uid in the query, saves POST a
// form to it. A change of path has to be made in both.
inline const ServiceUrl m_getUserProfile{ServiceUrl::Profile, "/savePlayerProfile"};
inline const ServiceUrl saveDRAVProfileURL{ServiceUrl::Profile, "/savePlayerProfile"};
inline const ServiceUrl deleteDRAVProfileURL{ServiceUrl::Profile, "/deleteProfile"};

inline const ServiceUrl winnerBoard{ServiceUrl::Score, "/getTournamentLeaderboard"};
inline const ServiceUrl dailyBoard{ServiceUrl::Score, "/getDailyLeaderboardPosition"};
inline const ServiceUrl masterBoard{ServiceUrl::Score, "/getMasterGameLeaderboard"};
inline const ServiceUrl masterScore{ServiceUrl::Score, "/postMasterGameScore"};
inline const ServiceUrl dailyScore{ServiceUrl::Score, "/postDailyGameScore"};
inline const ServiceUrl testScore{ServiceUrl::Score, "/postGameScore"};
inline const ServiceUrl testBoard{ServiceUrl::Score, "/getGameLeaderboard"};

} // namespace Endpoint

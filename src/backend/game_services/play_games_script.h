#pragma once

#include "engine/scene_component.h"

#include <QPointer>

class Picture;

/// The one point of contact with a game-services platform. None is connected: the wrapper supplies the
/// player's name and picture, remembers what was asked, and knows what to do with each answer.
class CPlayGamesScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    SCENE_VALUE(QString, ProfileName, "")
    // Resource paths
    SCENE_VALUE(QString, LocalPlayerProfileIcon, "")
    SCENE_VALUE(QString, LocalPlayerProfileIconHighRes, "")
    SCENE_VALUE(bool, isProfilePrivate, false)

public:
    enum class QueryLeaderboardProfileType { score, rank };
    enum OnRecievingLeaderboardRank {
        updateProfileOnRankOnNewEvent,
        rankRefresh,
        updateNewTask,
        hiddenIDCheck
    };
    enum OnRecievingLeaderboardScore { updateProfileScore };
    enum OnRecievingScoreSubmit { endResult, privateProfileCheck };

    static inline CPlayGamesScript* instance = nullptr;
    static inline QString googlePlayCurLB;
    static inline bool hasTriedLoggingInOnce = false;

    ~CPlayGamesScript() override;

    QString GetMyProfileName() const { return ProfileName; }
    /// A resource path for Picture::setSource.
    QString GetMyProfileIcon(bool highRes) const;
    static bool playServicesInstalled();
    static bool isSignedIn() { return false; }
    static void init() { hasTriedLoggingInOnce = true; }

    /// The board of the selected celebrity.
    static QString selectedLeaderboard();
    static void showLeaderboard();
    static void showRanking() { showLeaderboard(); }
    static void loadLeaderboard(const QString& lbID) { googlePlayCurLB = lbID; }
    static void submitScore(const QString& lbID, qint64 score, OnRecievingScoreSubmit kind);
    static void updateTurbexScore(qint64 score);
    void getLeaderboardRank(const QString& lbID, OnRecievingLeaderboardRank action);
    void getLeaderboardScore(const QString& lbID, OnRecievingLeaderboardScore action);
    /// The boards of the document's celebrities whom the user follows.
    static QStringList followedLeaderboards();
    /// Asks for the rank on each of those boards.
    void refreshRanks();

    void resetRankProperties() { rankChanged = rankImproved = false; }
    bool hasChangedRank() const { return rankChanged; }
    bool hasRankImproved() const { return rankImproved; }
    void getrank_score(int rank, const QString& score);
    static Routine setImg(QString url, QPointer<Picture> image);

    // The platform's answers
    void authenticationSucceededEvent(const QString& text);
    void submitScoreSucceededEvent(const QString& lbID, const QString& report) const;
    void submitScoreFailedEvent(const QString& lbID, const QString& error) const;
    static void loadScoresFailedEvent(const QString& lbID, const QString& error);
    void loadCurrentPlayerLeaderboardScoreFailedEvent(const QString& lbID, const QString& error) const;

    QueryLeaderboardProfileType currentQueryStyle = QueryLeaderboardProfileType::score;
    OnRecievingLeaderboardRank currentActionToDoOnRecievingRank = updateProfileOnRankOnNewEvent;
    OnRecievingLeaderboardScore currentActionToDoOnRecievingScore = updateProfileScore;
    OnRecievingScoreSubmit currentActionToDoOnRecievingScoreSubmit = endResult;
    bool loggedInOnce = false;
    bool attemptingSilentAuth = false;
    bool rankChanged = false;
    bool rankImproved = false;
    int rank_inlist = 0;
    QString score_inlist;

protected:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

private:
    Routine awaitRank(QString lbID);
};

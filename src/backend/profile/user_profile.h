#pragma once

#include "platform/json_fields.h"

#include <QList>
#include <QString>

struct CCelebrity;

/// How many tasks were in reach where the user started the event; -1 until counted.
struct CTournamentStartData {
    int m_numberOfQrTasksAvailable = -1;
    int m_numberOfCheckinTasksAvailable = -1;
    JSON_FIELDS(m_numberOfQrTasksAvailable, m_numberOfCheckinTasksAvailable)
};

struct CUserCelebrityTaskData {
    static constexpr int done = 1;

    int id = 0;
    int status = 0;
    int rewardID = 0;
    qint64 taskHighestScore = 0;
    JSON_FIELDS(id, status, rewardID, taskHighestScore)
};

/// The user's part in one celebrity's event.
struct CUserCelebrityFollowerData {
    int id = 0;
    qint64 score = 0;
    QString celebrityEventEndTime;
    QString eventLeaderboardID;
    int Rank = 0;
    QList<CUserCelebrityTaskData> m_lstOfTask;
    JSON_FIELDS(id, score, celebrityEventEndTime, eventLeaderboardID, Rank, m_lstOfTask)

    /// No score, and every task of the celebrity's present event open.
    void startEvent(const CCelebrity& celebrity);
};

/// The user's full profile, as the profile service stores it.
struct CUserProfile {
    QString Name;
    QString iconURL;
    int GameCurrency = 0;
    int Cash = 0;
    QString m_ProfilePictureID;
    int m_LastActiveTournamentID = 0;
    QString latitude;
    QString longitude;
    QString Age;
    QString city;
    /// 1 male, 2 female.
    int Gender = 1;
    QString FavID = "0";
    float m_CummulativeScore = 0;
    int m_HighestRank = 0;
    int m_TournamentParticipated = 0;
    int m_TotalTaskCompleted = 0;
    CTournamentStartData TournamentStartData;
    int currentTournamentRank = 0;
    bool DataChanged = false;
    /// A result from before a restart or a failure is being sent again.
    bool lastSaveScoreNotComplete = false;
    QList<CUserCelebrityFollowerData> m_celebrityData;
    JSON_FIELDS(Name, iconURL, GameCurrency, Cash, m_ProfilePictureID, m_LastActiveTournamentID, latitude,
                longitude, Age, city, Gender, FavID, m_CummulativeScore, m_HighestRank,
                m_TournamentParticipated, m_TotalTaskCompleted, TournamentStartData, currentTournamentRank,
                DataChanged, lastSaveScoreNotComplete, m_celebrityData)

    bool hasFavourite() const { return !FavID.isEmpty() && FavID != "0"; }
    bool follows(int cid) const;
    /// The last record of that task under that celebrity, or null.
    const CUserCelebrityTaskData* taskRecord(int cid, int tid) const;
    bool hasDone(int cid, int tid) const;

    /// Appends a record, also when the celebrity has one.
    void AddCelebrityFollowerData(int id);
    /// Credits the selected task, keeps the result until it is saved, and starts the reward claim.
    void TaskCompleted(qint64 score);
    void TaskCompleted_OnRestart(qint64 score);
    void ResendScoreData();
    /// A QR or check-in task adds each time; of a game task only the best score counts.
    void setUserResultOfTask(int cid, int tid, qint64 taskscore);
    /// Rolls the follower records into the lifetime statistics.
    void AddAllDataOfPerviousCelebrityIntoProfile();
    void CheckCelebrityTaskTime();
    void OnRecieveingLeaderboardRank(int rank);
    void setUserCelebrityScore();

    qint64 getUserCelebrityScore(int cid) const;
    float GetTaskScoresExceptSpecifiedTask(int cid, int taskID) const;
    float GetTaskScoreForSpecifiedTask(int cid, int taskID) const;
    float GetCurrentUserScoreForNonGameActivity(int cid) const;
    float GetCurrentUserScoreForGameActivity(int cid) const;

private:
    void UpdateNewTaskData(CUserCelebrityFollowerData& record, const CCelebrity& celebrity);
};

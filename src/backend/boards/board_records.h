#pragma once

#include "platform/json_fields.h"

#include <QDate>
#include <QList>

struct LeaderboardEntry {
    QString playergpID;
    QString playerName;
    /// In hundredths of a point.
    QString playerScore;
    QString playerRank;
    QString playDateTime;
    QString userID;
    JSON_FIELDS(playergpID, playerName, playerScore, playerRank, playDateTime, userID)

    /// The service's stand-in row for a player without a score on this board.
    bool isNotRanked() const { return playerName == "Not Ranked"; }
};

struct LeaderboardData {
    QList<LeaderboardEntry> m_leaderboard;
    JSON_FIELDS(m_leaderboard)
};

struct TournamentDateWithData {
    QList<LeaderboardEntry> m_data;
    QString m_date;
    JSON_FIELDS(m_data, m_date)
};

struct TournamentleaderboardData {
    QList<TournamentDateWithData> m_leaderboard;
    JSON_FIELDS(m_leaderboard)
};

using CWinnerdata = TournamentleaderboardData;

/// A score upload, of a run or of an event.
struct CUserScore {
    qint64 celebrityID = 0;
    QString leaderboardID;
    QString sanityCheck;
    qint64 playerScore = 0;
    QString playerName;
    QString avatarID;
    JSON_FIELDS(celebrityID, leaderboardID, sanityCheck, playerScore, playerName, avatarID)
};

/// The file that keeps the winner board which the lobby fetched last.
inline constexpr const char* winnerBoardFile = "Winnerdata";

/// Invalid for a text that is not a day of the winner board.
inline QDate boardDay(const QString& text) {
    return QDate::fromString(text, "ddMMyyyy");
}

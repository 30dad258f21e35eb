#pragma once

#include "platform/json_fields.h"

#include <QString>

/// The user's record in the racing event, kept for each game id.
struct CEventUserProfile {
    QString Name;
    /// In hundredths of a point.
    QString HighestScore;
    QString HighestRank;
    JSON_FIELDS(Name, HighestScore, HighestRank)

    /// 0 when the text is not a whole number.
    qint64 best() const { return HighestScore.toLongLong(); }
};

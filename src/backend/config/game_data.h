#pragma once

#include "platform/json_fields.h"

#include <QString>

/// The promotion configuration.
struct GameData {
    QString m_UpgradeURL;
    int m_AdEnable = 0;
    /// 1 while an announcement is pending.
    int m_CouponEnable = 0;
    QString m_LeaderboardID;
    QString m_gameID;
    /// The lowest app version allowed.
    QString m_forceUpdate;
    QString m_tickerText;
    JSON_FIELDS(m_UpgradeURL, m_AdEnable, m_CouponEnable, m_LeaderboardID, m_gameID, m_forceUpdate,
                m_tickerText)
};

/*
 * Writes log lines in colour markup and drops those addressed to a user other than the chosen one.
 */
#include "core/log/colour_log.h"

#include "engine/log.h"

namespace {
// Indexed by LogColors, so entries and enumerators must keep the same order and number: Red is 1
// and gives FF0000.
constexpr const char* colors[] = {"030303", "FF0000", "FF9933", "669999", "52CC29", "99CCFF", "FFFF00",
                                  "CC6699", "D96EBF", "66FFCC", "666699", "AC5930", "BAC74A", "E38B81"};
}

// Copies the scene's choice into the statics that Add reads.
void CLog::Start() {
    m_LogColor = m_UserLogColor;
    CurrentUser = m_CurrentUser;
}

void CLog::Add(const QString& message, Users user) {
    if (user != AllUsers && user != CurrentUser)
        return;
    const QString color = user == AllUsers ? "FFFFFF" : colors[m_LogColor];
    Log::line("<color=#" + color + ">[" + message + "] </color>");
}

#include "moc_colour_log.cpp"

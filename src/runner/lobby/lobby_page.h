#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"
#include "runner/lobby/board_row.h"

#include <QQmlComponent>

class CNetworkManager;

/// One day of the winners panel.
class CDaywiseLBelement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, Date)
    SCENE_REF(QQuickItem, m_parent)
    SCENE_REF(QQmlComponent, lbelement)
};

/// The racing lobby, with the winners panel and the leaderboard panel that open over it.
class CMainMenuEventUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

    // The menu (lobby_page.cpp)
    SCENE_REF(TextWidget, m_event_description)
    SCENE_REF(QQuickItem, discriptiontext)
    SCENE_REF(QQuickItem, buttglow)
    SCENE_REF(ButtonWidget, LBbutt)
    SCENE_REF(ButtonWidget, Winnerbutt)
    /// Holds those two and the way into the celebrity events.
    SCENE_REF(QQuickItem, regionButtons)
    SCENE_VALUE(QList<QColor>, TabColors, QList<QColor>())

    // The leaderboard panel
    SCENE_REF(QQuickItem, LeaderBoard_Daily_famzone_Page)
    SCENE_REF(QQuickItem, m_daily_leaderboard_loading)
    SCENE_REF(QQuickItem, m_masterdump_leaderboard_loading)
    SCENE_REF(QQuickItem, m_Dailyleaderboard_parent)
    SCENE_REF(QQuickItem, m_Masterdumpleaderboard_parent)
    SCENE_REF(QQmlComponent, m_Dailyleaderboard_element)
    SCENE_REF(QQmlComponent, m_Masterdumpleaderboard_element)
    BOUND_PROPERTY(bool, masterBoardFailed, setMasterBoardFailed, false)

    // The winners panel (winners_panel.cpp)
    SCENE_REF(QQuickItem, LeaderBoard_Winner_Page)
    SCENE_REF(QQuickItem, m_winner_leaderboard_loading)
    SCENE_REF(QQuickItem, m_Winnerleaderboard_parent)
    SCENE_REF(QQmlComponent, m_Winnerboard_element)
    SCENE_REF(QQuickItem, nodata_panel)
    SCENE_REF(QQuickItem, m_leftarrow)
    SCENE_REF(QQuickItem, m_rightarrow)
    SCENE_VALUE(float, nextscrollvalue, 975)

public:
    Q_INVOKABLE void Playclick();
    Q_INVOKABLE void Tutoril_click();
    /// Opens the celebrity events.
    Q_INVOKABLE void GetUserProfile();

    Q_INVOKABLE void OnLB_click();
    Q_INVOKABLE void OnLB_backclick();
    void SetActiveLoadingIconDailyLeaderboard(bool loading);
    void SetActiveLoadingIconMasterDumpLeaderboard(bool loading);
    /// Nothing retries that board, so its card says what happened.
    void onMasterBoardFailed();

    Q_INVOKABLE void OnWinnerlick();
    Q_INVOKABLE void OnWinner_backclick();
    Q_INVOKABLE void onleftarrow();
    Q_INVOKABLE void onrightarrow();
    void SetActiveLoadingIconWinnerLeaderboard(bool loading);
    void loadfromjson();
    /// A player's id as the boards send it, with its escapes decoded.
    static QString getID(const QString& text);

    // For checking the score service by hand; no control calls them.
    Q_INVOKABLE void OnDebugClickPostTournamentLB();
    Q_INVOKABLE void OnDebugClickPostBestScore();
    Q_INVOKABLE void OnDebugClickGetTournamentLB();
    Q_INVOKABLE void OnDebugClickDailyLB();
    Q_INVOKABLE void OnDebugClickGetMasterDumpLB();

    void Init() override;

protected:
    void Awake() override;

private:
    static void reportVisit();
    void showEvent();
    void for_all_lb_reset();
    void openPanel(QQuickItem* panel, ButtonWidget* opener, const char* clip, const char* event);
    void closePanel(QQuickItem* panel, ButtonWidget* opener, const char* event);
    void buildWinners();
    void turnToDay(int index);

    CNetworkManager* network_ = nullptr;
    BoardBuilder rows_;
    int shownDay_ = 0;
};

/*
 * Declares the hub, whose buttons mostly leave through an exit code. Those that go through
 * leaveFor also record which page is visited next, and ExitAnimationOver deals with the code once
 * the clip is over. The texts and rows are refreshed in Init.
 */
#pragma once

#include "core/shell/exit_code_page.h"
#include "engine/widgets/picture.h"
#include "events/hub/activity_row.h"

/// The hub of a celebrity's event: who and when, and a row for each kind of task.
class CCelebrityActivityUIPage : public ExitCodePage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, m_TimeLeft)
    SCENE_REF(TextWidget, m_Discription)
    SCENE_REF(Picture, m_Celbvideo_image)
    SCENE_REF(Picture, m_Polaride)
    SCENE_REF(QQuickItem, Time_display_panel)
    SCENE_REF(TextWidget, NoofQR)
    SCENE_REF(TextWidget, NoofCheckIn)
    SCENE_LIST(CActivity, listofactivity)
    BOUND_PROPERTY(QString, celebrityName, setCelebrityName, "")
    BOUND_PROPERTY(bool, live, setLive, false)
    /// Whether the tasks in reach have been counted.
    BOUND_PROPERTY(bool, counted, setCounted, false)

public:
    // Numbered 6, 7 and 8. They travel through exitWith along with the base class's codes, so the
    // values must not overlap with those.
    enum HubExitCode { ExitPlay = 6, ExitCheckIn, ExitQR };

    // Home is this page, so the visit names the hub itself and ExitAnimationOver later drops the
    // code.
    void OnHomeClick() override { leaveFor(ExitHome, CAnalyticManager::CELEBRITY_ACTIVITY_PAGE); }
    void OnProfileClick() override;
    void OnLeaderboardClick() override;
    void OnTutorialClick() override { leaveFor(ExitTutorial, CAnalyticManager::WELCOME_VIDEO_REWARD_PAGE); }
    void OnHelpClick() override { leaveFor(ExitHelp, CAnalyticManager::HELP_PAGE); }
    void OnLegalClick() override { leaveFor(ExitLegal, CAnalyticManager::LEGAL_PAGE); }
    // This and the next two record no visit, unlike the exits through leaveFor.
    Q_INVOKABLE void OnPlayClick() { exitWith(ExitPlay); }
    Q_INVOKABLE void OnCheckInClick() { exitWith(ExitCheckIn); }
    Q_INVOKABLE void OnQRTaskClick() { exitWith(ExitQR); }
    Q_INVOKABLE void OnVideoRewardclick();
    Q_INVOKABLE void showlb();
    Q_INVOKABLE void LeaveEvents();

    void Init() override;
    void ExitAnimationOver() override;

private:
    void leaveFor(ExitCode code, CAnalyticManager::pageIds visit);
    void Tochecktasklive_status();
    // Relies on game_count, so it has to follow Tochecktasklive_status.
    void savedata();
    void setUpLiveRows();
    void setUpPracticeRows();
    void closePlaceRows() const;
    QList<CActivity*> rowsOf(CActivity::TaskType type) const;

    // The number of game tasks found by the last Init; the game rows get a copy, in which zero
    // means practice.
    int game_count = 0;
};

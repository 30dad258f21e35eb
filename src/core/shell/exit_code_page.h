#pragma once

#include "backend/analytics/analytic_manager.h"

/// A page that the HUD's router drives. A press notes where to go and plays the exit clip; when the clip is
/// over, the page goes there.
class ExitCodePage : public UIPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A page may use further codes of its own.
    enum ExitCode {
        ExitNone = -1,
        ExitHome,
        ExitProfile,
        ExitLeaderboard,
        ExitTutorial,
        ExitHelp,
        ExitLegal,
        ExitEditProfile = 11,
    };

    Q_INVOKABLE virtual void OnHomeClick() { exitWith(ExitHome); }
    Q_INVOKABLE virtual void OnProfileClick() { exitWith(ExitProfile); }
    Q_INVOKABLE virtual void OnLeaderboardClick() { exitWith(ExitLeaderboard); }
    Q_INVOKABLE virtual void OnTutorialClick() { exitWith(ExitTutorial); }
    Q_INVOKABLE virtual void OnHelpClick() { exitWith(ExitHelp); }
    Q_INVOKABLE virtual void OnLegalClick() { exitWith(ExitLegal); }

    /// Sets the code and plays the exit clip.
    void exitWith(int code);

    /// Enters the state that the code names; nothing for ExitNone and for a page's own codes.
    static void follow(int code);

    /// Clears the code.
    void Init() override;
    /// Follows the code.
    void ExitAnimationOver() override;

    int m_fromExit = ExitNone;

protected:
    /// Records a tab's press on the page `from`, with the visit that it leads to.
    static void recordTabClick(ExitCode tab, CAnalyticManager::pageIds from);
};

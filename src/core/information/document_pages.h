#pragma once

#include "core/fsm/game_state.h"
#include "core/shell/exit_code_page.h"

class ScrollWidget;

/// What the help and legal pages share. Each is the screen of its own state, or an overlay from the menu.
class DocumentPage : public ExitCodePage {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ScrollWidget, content)
    /// Shown over the screen of another state.
    BOUND_PROPERTY(bool, overlay, setOverlay, false)

public:
    DocumentPage(CGameState::StateEvents state, CAnalyticManager::pageIds name)
        : state_(state), name_(name) {}

    /// Hides whichever of the two pages is an overlay; false when neither is.
    static bool closeOverlays();

    void OnHomeClick() override { leaveByTab(ExitHome); }
    void OnProfileClick() override { leaveByTab(ExitProfile); }
    void OnLeaderboardClick() override { leaveByTab(ExitLeaderboard); }
    /// Back to the tab that the user came from, with the information sub page open.
    Q_INVOKABLE void OnBackClick();
    /// The overlay's own way out, which works without the HUD too.
    Q_INVOKABLE void OnCloseClick() { exitWith(ExitNone); }

    void Init() override;
    void DeInit() override;
    void ExitAnimationOver() override;
    /// As an overlay, like the menu's other pages.
    bool holdsBackKey() const override { return Active && overlay(); }

protected:
    void OnGameUpdate(float dt) override;

private:
    void leaveByTab(ExitCode tab);

    CGameState::StateEvents state_;
    CAnalyticManager::pageIds name_;
    /// The screen under the overlay had the HUD's back button, and keeps it afterwards.
    bool backButtonBeneath_ = false;
};

class CHelpPage : public DocumentPage {
    Q_OBJECT
    QML_ELEMENT

public:
    CHelpPage() : DocumentPage(CGameState::HELP_STATE, CAnalyticManager::HELP_PAGE) {}
};

class CInformationLegalPage : public DocumentPage {
    Q_OBJECT
    QML_ELEMENT

public:
    CInformationLegalPage() : DocumentPage(CGameState::LEGAL_STATE, CAnalyticManager::LEGAL_PAGE) {}
};

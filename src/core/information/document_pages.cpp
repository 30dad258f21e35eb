/*
 * Runs the help and legal pages, which open either as their own state or as an overlay on another.
 * Init settles which case holds and notes the corner button, DeInit restores it for an overlay,
 * and a back click presses the tab of the previous state.
 */
#include "core/information/document_pages.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"
#include "engine/widgets/scrolling.h"

bool DocumentPage::closeOverlays() {
    bool closed = false;
    for (const EUIPageId key : {HELP_PAGE, INFORMATION_LEGAL_PAGE}) {
        if (UIManager::S_UIManager->GetPagebyID<DocumentPage>(key)->overlay()) {
            UIManager::S_UIManager->HidePage(key);
            closed = true;
        }
    }
    return closed;
}

void DocumentPage::Init() {
    ExitCodePage::Init();
    setOverlay(m_GameFSM->currentKey() != state_);
    content->setOffset(0);
    CMainHUDUIPage& hud = CMainHUDUIPage::get();
    // Must be read before showBackButton, after which it would be true every time.
    backButtonBeneath_ = hud.m_backobject->isVisible();
    hud.showBackButton();
    // Either page can open over the other.
    stackBefore(&hud);
}

void DocumentPage::DeInit() {
    if (overlay() && !backButtonBeneath_)
        CMainHUDUIPage::get().showMenuButton();
    // Cleared only after the test above, which still needs the flag.
    setOverlay(false);
}

void DocumentPage::leaveByTab(ExitCode tab) {
    recordTabClick(tab, name_);
    exitWith(tab);
}

void DocumentPage::OnBackClick() {
    const auto returnTo = [this](void (CMainHUDUIPage::*pressTab)(), ExitCode code) {
        (CMainHUDUIPage::get().*pressTab)();
        CAnalyticManager::ScreenCancel(name_);
        exitWith(code);
    };
    const CGameState::StateEvents previous = CGameFSM::previousKey();
    if (previous == CGameState::PLAYER_PROFILE_STATE)
        returnTo(&CMainHUDUIPage::OnProfileClick, ExitProfile);
    else if (previous == CGameState::CELEBRITY_ACTIVITY)
        returnTo(&CMainHUDUIPage::OnHomeClick, ExitHome);
    else if (previous == CGameState::LEADERBOARD_STATE)
        returnTo(&CMainHUDUIPage::OnLeaderBoardClick, ExitLeaderboard);
    // Reached after each branch, and also when the previous state is none of the three; then it is
    // the only step taken.
    m_UIManager->ShowPage(INFORMATION_SUB_PAGE);
}

void DocumentPage::OnGameUpdate(float dt) {
    ExitCodePage::OnGameUpdate(dt);
    // The animation check keeps a second press from starting the close again while the page is
    // already leaving.
    if (Input::backPressed() && m_UIManager->backKeyHolder() == this && !ExitAnimationPlaying)
        OnCloseClick();
}

void DocumentPage::ExitAnimationOver() {
    m_UIManager->HidePage(m_PageId);
    ExitCodePage::ExitAnimationOver();
}

#include "moc_document_pages.cpp"

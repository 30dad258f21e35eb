/*
 * Moves on from the launch pages when they are clicked, and keeps the loading page's covered flag
 * current on each update.
 */
#include "core/launch/launch_pages.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/launch/splash_state.h"
#include "core/shell/ui_manager.h"

void CLoadingPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    setCovered(m_UIManager->isShowingAny({REGISTRATION_PAGE, REGISTRATION_OTP_PAGE, NO_INTERNET_PAGE}));
}

// Whichever of this page and the splash comes first sends the event; the other finds the stored
// key and does nothing.
void CTouchtostartUIPage::Init() {
    markFirstLaunch();
}

void CTouchtostartUIPage::OnTouchClick() {
    m_GameFSM->ChangeToMainmenuState();
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent("Event_Racing_Main_Menu_From_TouchToStart");
}

void CGameLaunchPage::OnComingSoonClick() {
    m_GameFSM->ChangeToMainmenuState();
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent("Event_Racing_Coming_Soon_Click");
}

void CResultPage::OnBackClick() {
    m_UIManager->HidePage(RESULT_PAGE);
}

#include "moc_launch_pages.cpp"

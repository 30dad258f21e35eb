/*
 * Asks whether to quit, and logs from which of three states the user did so.
 */
#include "core/dialogs/exit_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "platform/device.h"

void CExitUIPage::OnYesClick() {
    m_GameFSM->PlayButtonSound();
    // In the editor the click only plays its sound.
    if (Device::get().info().isEditor)
        return;
    Device::get().quit();
    switch (m_GameFSM->currentKey()) {
    case CGameState::REGISTRATION_MOBNO_STATE:
        CAnalyticManager::AddEvent("Event_Racing_Quit_From_MobRegistration");
        break;
    case CGameState::TOUCH_TO_START_STATE:
        CAnalyticManager::AddEvent("Event_Racing_Quit_From_TouchToSatrt");
        break;
    case CGameState::MAIN_MENU:
        CAnalyticManager::AddEvent("Event_Racing_Quit_From_MainMenu");
        break;
    default:
        break;
    }
}

void CExitUIPage::OnNoClick() {
    m_GameFSM->PlayButtonSound();
    // The page is hidden in ExitAnimationOver, once the animation has finished.
    PlayExitAnimation();
}

void CExitUIPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(EXIT_PAGE);
}

// Ignores the scaled time step, so the dialog keeps animating even when game time is slowed or
// stopped.
void CExitUIPage::OnGameUpdate(float /*dt*/) {
    UIPage::OnGameUpdate(Time::unscaledDeltaTime());
}

#include "moc_exit_page.cpp"

/*
 * Holds the splash for three seconds, then swaps in the loading page and requests the game data.
 */
#include "core/launch/splash_state.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/frame_timer.h"
#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"

namespace {
constexpr float splashSeconds = 3;
}

void markFirstLaunch() {
    if (PlainPrefs::HasKey("App_Launch_First_Time"))
        return;
    CAnalyticManager::AddEvent("Event_Racing_First_Time_Launch");
    // Only the presence of the key is tested above, not its value.
    PlainPrefs::SetInt("App_Launch_First_Time", 1);
}

void CSplashScreenState::OnEnter() {
    timer = 0;
    trigger = true;
    m_UIManager->ShowPage(UIPage::SPLASH_SCREEN_PAGE);
    markFirstLaunch();
}

void CSplashScreenState::GameUpdate(float dt) {
    // The flag is tested first, so once it is cleared the timer is no longer counted.
    if (!trigger || !countPast(timer, splashSeconds, dt))
        return;
    trigger = false;
    // Called here just to swap the pages; no state change is asked for at this point.
    OnExit();
    StartRoutine(m_fsm->m_NetworkManager->GetGameData());
}

void CSplashScreenState::OnExit() {
    m_UIManager->HidePage(UIPage::SPLASH_SCREEN_PAGE);
    m_UIManager->ShowPage(UIPage::LOADING_PAGE);
}

#include "moc_splash_state.cpp"

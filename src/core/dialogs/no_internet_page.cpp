/*
 * A tap on retry only arms a one-second wait: OnGameUpdate runs it down and plays the exit
 * animation, and the end of that animation hands over to the state machine, which does the retry.
 * At the attempt limit the same button quits the app instead.
 */
#include "core/dialogs/no_internet_page.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/frame_timer.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "engine/input.h"
#include "platform/device.h"

namespace {
constexpr float retrySeconds = 1;
}

void CNoInternetPage::Init() {
    m_GameFSM->loading->setVisible(false);
    m_maskimage->setColor({43, 13, 62});
    m_tryagain_button->setInteractable(true);
    triggeranim = false;
    acceptTimer = 0;
    followAttempts();
}

void CNoInternetPage::followAttempts() {
    setAtAttemptLimit(m_GameFSM->m_NetworkManager->m_NetworkCallAttempt == CNetworkManager::attemptLimit);
}

void CNoInternetPage::OnBackClick() {
    if (atAttemptLimit()) {
        // Zeroed first, so that the shared count leaves the limit even if the process outlives the
        // call to quit.
        m_GameFSM->m_NetworkManager->m_NetworkCallAttempt = 0;
        Device::get().quit();
        return;
    }
    m_GameFSM->PlayButtonSound();
    // Disabled until the next Init, so that further taps cannot start the wait again.
    m_tryagain_button->setInteractable(false);
    triggeranim = true;
    m_GameFSM->loading->setVisible(true);
}

void CNoInternetPage::OnoKClick() {
    Device::get().quit();
}

void CNoInternetPage::OnGameUpdate(float /*dt*/) {
    const float dt = Time::unscaledDeltaTime();
    UIPage::OnGameUpdate(dt);
    followAttempts();
    if (triggeranim && countPast(acceptTimer, retrySeconds, dt)) {
        triggeranim = false;
        PlayExitAnimation();
    }
    ForDeviceback();
}

void CNoInternetPage::ForDeviceback() {
    // Several pages may see the same key press; only the one that holds the back key answers it.
    if (Input::backPressed() && m_UIManager->backKeyHolder() == this)
        m_UIManager->TogglePage(EXIT_PAGE);
}

bool CNoInternetPage::holdsBackKey() const {
    return Active && m_GameFSM->currentKey() != CGameState::SIGN_UP_STATE;
}

void CNoInternetPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_GameFSM->OnNoInternetPopClosed();
}

#include "moc_no_internet_page.cpp"

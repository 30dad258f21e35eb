/*
 * Runs a two-page registration: one page takes the mobile number, the other the code sent to it.
 * Both pages change in two steps, where a click starts the exit animation and ExitAnimationOver
 * then hides the page and opens what follows. The number and the code pass between them through
 * the network manager, so GenerateOTP has to be started before the code page can accept anything.
 * On success the number is registered before the state machine is told.
 */
#include "backend/registration/older/older_registration.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"

namespace {

constexpr int numberLength = 10;

// Sets colours along with the state, so the button looks as usable as it is.
void setReady(ButtonWidget* button, bool ready) {
    button->setInteractable(ready);
    button->setColor(ready ? QColor(147, 147, 147) : QColor(55, 55, 55));
    button->setTextColor(ready ? QColor(217, 217, 217) : QColor(99, 99, 99));
}

} // namespace

void CRegistrationPage::Init() {
    setReady(loginButton, false);
    policyToggle->setIsOn(false);
}

bool CRegistrationPage::canSubmit() const {
    return m_MobileNumberText->text().size() == numberLength && policyToggle->isOn();
}

void CRegistrationPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    setReady(loginButton, canSubmit());
    if (m_MobileNumberText->text().size() >= numberLength)
        m_MobileNumberText->deactivate();
}

void CRegistrationPage::OnMobNumberinputfieldclick() {
    m_MobileNumberText->setText({});
    m_MobileNumberText->activate();
}

void CRegistrationPage::OnSubmitClick() {
    // The animation check keeps a second tap from requesting another code while the page is
    // leaving.
    if (!canSubmit() || ExitAnimationPlaying)
        return;
    // On the client, because this page is gone before the reply.
    CNetworkManager& client = *m_GameFSM->m_NetworkManager;
    client.StartRoutine(client.GenerateOTP(m_MobileNumberText->text()));
    PlayExitAnimation();
}

void CRegistrationPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(REGISTRATION_PAGE);
    // With a state of its own the code page is opened by the state machine; otherwise it is shown
    // directly.
    if (codePageHasState)
        m_GameFSM->ChangeToRegistrationOTPState();
    else
        m_UIManager->ShowPage(REGISTRATION_OTP_PAGE);
}

// Starts with the toggle off and the button disabled, the same pairing that OnChangeToggle keeps
// up.
void mobileNoAuthentiationScript::Awake() {
    loginButton->setInteractable(false);
    policyToggle->setIsOn(false);
}

void CRegistrationForOTPPage::Init() {
    // Cleared on each Init, or a later change of number would be taken for a submitted code.
    submitted_ = false;
    setReady(m_submitbutton, false);
    hideNotices();
    m_otp_no->setText({});
    m_existing_mob_no->setText(m_GameFSM->m_NetworkManager->LastMobileNumberEntered);
}

bool CRegistrationForOTPPage::matches() const {
    // LastOTP is empty before a code is drawn and after registration, so without the first test an
    // empty field would match.
    return !m_otp_no->text().isEmpty() && m_otp_no->text() == m_GameFSM->m_NetworkManager->LastOTP;
}

void CRegistrationForOTPPage::hideNotices() {
    m_valid_otp->setVisible(false);
    m_invalid_otp->setVisible(false);
}

void CRegistrationForOTPPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    // Once submitted, the notices must stay hidden during the exit animation; without this check
    // the next update would show them again.
    if (!Active || EntryAnimationPlaying || submitted_)
        return;
    const bool complete = m_otp_no->text().size() >= CNetworkManager::codeLength;
    setReady(m_submitbutton, matches());
    m_valid_otp->setVisible(matches());
    // A partial code shows neither notice; the invalid one waits until enough characters are
    // typed.
    m_invalid_otp->setVisible(complete && !matches());
    if (complete)
        m_otp_no->deactivate();
}

void CRegistrationForOTPPage::OnOTPinputfieldclick() {
    m_otp_no->setText({});
    m_otp_no->activate();
}

void CRegistrationForOTPPage::OnSubmitClick() {
    if (!matches() || ExitAnimationPlaying)
        return;
    CLog::Add("OnSubmitClick");
    // Set before the animation starts, because ExitAnimationOver reads it to choose the next step.
    submitted_ = true;
    hideNotices();
    PlayExitAnimation();
}

void CRegistrationForOTPPage::OnChanegeMobNoClick() {
    // Leaves submitted_ false, which sends ExitAnimationOver back to the number page.
    if (!ExitAnimationPlaying)
        PlayExitAnimation();
}

void CRegistrationForOTPPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    hideNotices();
    m_UIManager->HidePage(REGISTRATION_OTP_PAGE);
    if (submitted_) {
        m_GameFSM->m_NetworkManager->registerLastNumber();
        // This road passes none of the states that hide it, and it would lie over a game's scene.
        m_UIManager->HidePage(LOADING_PAGE);
        m_GameFSM->OnRegistrationSubmitClick();
    } else {
        m_UIManager->ShowPage(REGISTRATION_PAGE);
    }
}

#include "moc_older_registration.cpp"

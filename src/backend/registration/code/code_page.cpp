/*
 * Runs the four-box code page, from typing to the comparison with the network manager's LastOTP.
 * The scene reports each edit to InvisibleInputfield, which copies the hidden field into the
 * boxes, and OnNextClick judges the whole code. A match registers the number and moves on to
 * loading, while a mismatch shows a notice until the field is tapped or the number is changed. The
 * resend button follows the ladder, which is advanced on every update.
 */
#include "backend/registration/code/code_page.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"

void CRegistrationOTPUIPage::Init() {
    m_Invisibe_inputfield->setPlaceholder("Enter 4 Digit OTP Number");
    m_Invisibe_inputfield->setText({});
    changeMobNo = false;
    hasinavalid_otp = false;
    InvalidOTP->setVisible(false);
    setNumber(m_GameFSM->m_NetworkManager->LastMobileNumberEntered);
    m_GameFSM->m_EventUserProfile.Name = PrefStore::GetString("UserName");
    // Only the display is refreshed here. The ladder is not reset, so a wait that is already
    // running survives Init.
    showLadder();
}

void CRegistrationOTPUIPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    ladder_.advance(dt);
    showLadder();
}

void CRegistrationOTPUIPage::showLadder() {
    Resend_otp->setInteractable(!ladder_.waiting());
    Resend_otp_line->setVisible(!ladder_.waiting());
    resendOTP_timer_text->setText(ladder_.text());
}

void CRegistrationOTPUIPage::Invisible_butt_click() {
    m_Invisibe_inputfield->activate();
    m_Invisibe_inputfield->setPlaceholder({});
    m_Invisibe_inputfield->setText({});
    hideInvalidNotice();
}

void CRegistrationOTPUIPage::InvisibleInputfield() {
    const QString typed = m_Invisibe_inputfield->text();
    // Boxes past the end of the text receive an empty string, so deleting clears them: "12" fills
    // two boxes and blanks the rest.
    for (qsizetype n = 0; n < m_OTPNumbers.size(); ++n)
        m_OTPNumbers[n]->setText(typed.mid(n, 1));
    if (typed.size() >= CNetworkManager::codeLength)
        m_Invisibe_inputfield->deactivate();
}

void CRegistrationOTPUIPage::hideInvalidNotice() {
    // The flag is cleared as it is read, so the exit animation plays once per notice.
    if (std::exchange(hasinavalid_otp, false))
        m_PageAnimator->play("Registration_Page_InvalidOTP_Exit_1");
}

void CRegistrationOTPUIPage::OnNextClick() {
    m_GameFSM->PlayButtonSound();
    changeMobNo = false;
    const QString typed = m_Invisibe_inputfield->text();
    // An incomplete code is ignored without a notice or an analytics event.
    if (typed.size() != CNetworkManager::codeLength)
        return;
    if (typed != m_GameFSM->m_NetworkManager->LastOTP) {
        CAnalyticManager::AddEvent("Event_Racing_OTP_InValid");
        hasinavalid_otp = true;
        InvalidOTP->setVisible(true);
        m_PageAnimator->play("Registration_Page_InvalidOTP_Entry_1");
        return;
    }
    CAnalyticManager::AddEvent("Event_Racing_OTP_Success");
    // Has to follow the comparison above, because it clears LastOTP.
    m_GameFSM->m_NetworkManager->registerLastNumber();
    m_GameFSM->ChangeToLoadingState();
    m_UIManager->HidePage(REGISTRATION_OTP_PAGE);
}

void CRegistrationOTPUIPage::OnChanegeMobNoClick() {
    CAnalyticManager::AddEvent("Event_Racing_Change_MobileNumber");
    m_GameFSM->PlayButtonSound();
    // Must be set before afteranimation, which reads it to choose between number entry and
    // sign-up.
    changeMobNo = true;
    afteranimation();
    InvalidOTP->setVisible(false);
    hideInvalidNotice();
}

// The number entry sends the new code; the wait runs once this page is back.
void CRegistrationOTPUIPage::ResendOTP() {
    // Does nothing while a wait is running, so repeated calls cannot lengthen it.
    ladder_.start();
    OnChanegeMobNoClick();
}

void CRegistrationOTPUIPage::afteranimation() {
    if (changeMobNo)
        m_GameFSM->ChangeToRegistration();
    else
        m_GameFSM->ChangeToSignUpState();
    m_UIManager->HidePage(REGISTRATION_OTP_PAGE);
}

void CRegistrationOTPState::OnEnter() {
    m_UIManager->ShowPage(UIPage::REGISTRATION_OTP_PAGE);
}

void CRegistrationOTPState::OnExit() {
    m_UIManager->HidePage(UIPage::REGISTRATION_OTP_PAGE);
}

void CRegistrationOTPState::OnBackKey() {
    if (auto* page = m_UIManager->GetPagebyID<CRegistrationOTPUIPage>(UIPage::REGISTRATION_OTP_PAGE))
        page->OnChanegeMobNoClick();
}

#include "moc_code_page.cpp"

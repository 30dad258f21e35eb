/*
 * Collects a mobile number and a name, stores both and goes straight to loading without asking for
 * a code. The notice shown by Init is dismissed by On_ok_click, which also arms a short delay
 * before the name field gets the focus. The button is re-evaluated on every update, and
 * OnNextClick checks the fields again before saving.
 */
#include "backend/registration/registration_page.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "platform/pref_store.h"

namespace {
constexpr int numberLength = 10;
constexpr int shortestName = 4;
constexpr float focusDelay = 0.1F;
} // namespace

void CRegistrationUIPage::Init() {
    Notification_panel->setVisible(true);
    m_MobileNumberText->setText({});
    m_MobileNumberText->setPlaceholder("Enter 10 Digit Mobile Number");
    m_NameText->setText({});
    m_NameText->setPlaceholder("Enter Your Name (Minimum 4 characters)");
    SendaOTP_Butt->setInteractable(false);
    CAnalyticManager::AddEvent("Event_Racing_Registration_page");
}

void CRegistrationUIPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    // The delay is tested before time is added. With updates of 0.04 the timer reaches 0.12 on the
    // third, and the fourth activates the field.
    if (trigger && timer > focusDelay) {
        trigger = false;
        m_NameText->activate();
    } else if (trigger) {
        timer += dt;
    }
    SendaOTP_Butt->setInteractable(isComplete());
}

void CRegistrationUIPage::On_ok_click() {
    Notification_panel->setVisible(false);
    trigger = true;
}

void CRegistrationUIPage::startAfresh(InputWidget* field) {
    field->activate();
    field->setText({});
    field->setPlaceholder({});
}

bool CRegistrationUIPage::isComplete() const {
    return m_MobileNumberText->text().size() == numberLength && m_NameText->text().size() >= shortestName;
}

void CRegistrationUIPage::OnNextClick() {
    m_GameFSM->PlayButtonSound();
    // Disabled at once against a second tap; if the fields are complete, the next update enables
    // it again.
    SendaOTP_Butt->setInteractable(false);
    if (!isComplete())
        return;
    CAnalyticManager::AddEvent("Event_Racing_Registration_Next_Click");
    PrefStore::SetString("SavedMobNo", m_MobileNumberText->text());
    PrefStore::SetString("UserName", m_NameText->text());
    m_GameFSM->m_EventUserProfile = {m_NameText->text(), "0", "0"};
    without_OTP();
    m_GameFSM->ChangeToLoadingState();
}

void CRegistrationUIPage::without_OTP() {
    // Must come first, because registerLastNumber derives the player id from this value.
    m_GameFSM->m_NetworkManager->LastMobileNumberEntered = m_MobileNumberText->text();
    m_GameFSM->m_NetworkManager->registerLastNumber();
}

#include "moc_registration_page.cpp"

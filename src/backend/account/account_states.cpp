#include "backend/account/account_states.h"

#include "backend/account/profile_page.h"
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/information/information_page.h"
#include "core/shell/ui_manager.h"
#include "engine/widgets/picture.h"

namespace {
void askForLocation(CGameFSM::OnHavingLocationPermission action, CAnalyticManager::pageIds from) {
    CGameFSM::S_FSM->askForLocation(action);
    CAnalyticManager::ScreenVisit(CAnalyticManager::LOCATION_PERMISSION_PAGE, from);
}
} // namespace

void TabState::OnEnter() {
    CMainHUDUIPage::get().showMenuButton();
}

void TabState::OnBackKey() {
    if (!CInformationPage::closeTopmost())
        m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

void CPlayerProfileState::OnEnter() {
    TabState::OnEnter();
    CPlayGamesScript::instance->refreshRanks();
    if (!m_fsm->hasAllLocationPermissions())
        return askForLocation(CGameFSM::loadLocationNameOnProfile, CAnalyticManager::PROFILE_PAGE);
    m_UIManager->ShowPage(UIPage::PROFILE_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::PROFILE_PAGE, CAnalyticManager::CELEBRITY_ACTIVITY_PAGE);
}

void CPlayerProfileState::OnExit() {
    m_UIManager->HidePage(UIPage::PROFILE_PAGE);
    m_UIManager->HidePage(UIPage::EDIT_PROFILE_PAGE);
}

void CPlayerProfileState::GetCodeImage(const QImage& tex) const {
    if (const auto* page = m_UIManager->GetPagebyID<CProfileUIPage>(UIPage::PROFILE_PAGE))
        page->GeneratedImg->setTextureKeepingWidth(tex);
}

void CPlayerEditProfileState::OnEnter() {
    CMainHUDUIPage::get().showMenuButton();
    m_UIManager->ShowPage(UIPage::EDIT_PROFILE_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::EDIT_PROFILE_PAGE, CAnalyticManager::PROFILE_PAGE);
    if (!m_fsm->hasAllLocationPermissions())
        askForLocation(CGameFSM::loadLocationNameOnSignUp, CAnalyticManager::EDIT_PROFILE_PAGE);
}

void CPlayerEditProfileState::OnExit() {
    m_UIManager->HidePage(UIPage::EDIT_PROFILE_PAGE);
}

void CSignUpState::OnEnter() {
    m_UIManager->ShowPage(UIPage::SignUp_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::SignUp_PAGE, CAnalyticManager::REGISTRATION_OTP_PAGE);
    if (!m_fsm->hasAllLocationPermissions())
        return askForLocation(CGameFSM::loadLocationNameOnSignUp, CAnalyticManager::SignUp_PAGE);
    m_fsm->currentActionToDoOnLocationPermission = CGameFSM::loadLocationNameOnSignUp;
    m_fsm->OnHavingAllLocationPermissions();
}

void CSignUpState::OnExit() {
    m_UIManager->HidePage(UIPage::SignUp_PAGE);
}

void CSignUpState::OnBackKey() {
    m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

#include "moc_account_states.cpp"

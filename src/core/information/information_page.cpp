/*
 * Runs the menu and its second level. A choice made through leaveFor is only recorded while the
 * exit clip starts; ExitAnimationOver hides the page and then opens what was chosen. Back uses the
 * same clip without recording a choice, so with None nothing further opens. Both Init and OnStart
 * reset the choice, which keeps one from an earlier visit from being acted on again.
 */
#include "core/information/information_page.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"

// The sub page is asked first because OnInformationClick opens it without hiding the menu, so both
// can be shown at once.
bool CInformationPage::closeTopmost() {
    const UIManager& pages = *UIManager::S_UIManager;
    if (pages.isShowingPage(INFORMATION_SUB_PAGE))
        pages.GetPagebyID<CInformationSubPage>(INFORMATION_SUB_PAGE)->OnBackClick();
    else if (pages.isShowingPage(INFORMATION_PAGE))
        pages.GetPagebyID<CInformationPage>(INFORMATION_PAGE)->OnBackClick();
    else
        return false;
    return true;
}

void CInformationPage::Init() {
    // Undoes OnBackClick, which leaves the button switched off.
    m_backbutton->setInteractable(true);
    UIPage::Init();
    selectedInfoTab = eInformationTab::None;
    playerprofile_Image->setSource(CPlayGamesScript::instance->GetMyProfileIcon(false));
    // The name label is optional in the scene, unlike the picture above.
    if (m_playername)
        m_playername->setText(CPlayGamesScript::instance->GetMyProfileName());
}

void CInformationPage::OnStart() {
    UIPage::OnStart();
    selectedInfoTab = eInformationTab::None;
}

void CInformationPage::leaveFor(eInformationTab tab) {
    selectedInfoTab = tab;
    PlayExitAnimation();
}

void CInformationPage::OnTutorialClick() {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::MENU_PAGE, "Tutorial_click");
    leaveFor(eInformationTab::Tutorial);
}

// Opens the sub page at once, with no exit clip and no recorded choice; the menu stays shown
// beneath it.
void CInformationPage::OnInformationClick() {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::MENU_PAGE, "Information_click");
    m_UIManager->ShowPage(INFORMATION_SUB_PAGE);
}

void CInformationPage::OnTermsAndCondClick() {
    m_UIManager->ShowPage(INFORMATION_TERMS_AND_CONDITION_PAGE);
}

void CInformationPage::OnBackClick() {
    CAnalyticManager::ScreenCancel(CAnalyticManager::MENU_PAGE);
    // The button takes no second press while the clip plays.
    m_backbutton->setInteractable(false);
    PlayExitAnimation();
}

void CInformationPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(INFORMATION_PAGE);
    // Read only now, after the clip, so the new page does not appear over one that is still
    // fading.
    switch (selectedInfoTab) {
    case eInformationTab::Legal:
        m_UIManager->ShowPage(INFORMATION_LEGAL_PAGE);
        break;
    case eInformationTab::Languages:
        m_UIManager->ShowPage(INFORMATION_LANGUAGES_PAGE);
        break;
    case eInformationTab::Information:
        m_UIManager->ShowPage(INFORMATION_SUB_PAGE);
        CAnalyticManager::ScreenVisit(CAnalyticManager::INFORMATION_SUB_PAGE, CAnalyticManager::MENU_PAGE);
        break;
    case eInformationTab::Prizes:
        m_UIManager->ShowPage(PRIZES_PAGE);
        break;
    case eInformationTab::Help:
        m_UIManager->ShowPage(HELP_PAGE);
        break;
    case eInformationTab::Setting:
        m_UIManager->ShowPage(INFORMATION_SETTINGS_PAGE);
        break;
    case eInformationTab::Tutorial:
        m_GameFSM->ChangeToWelcomeVideoState();
        CAnalyticManager::ScreenVisit(CAnalyticManager::WELCOME_VIDEO_REWARD_PAGE,
                                      CAnalyticManager::MENU_PAGE);
        break;
    case eInformationTab::Profile:
        CMainHUDUIPage::get().OnProfileClick();
        break;
    case eInformationTab::None:
        break;
    }
}

void CInformationSubPage::Init() {
    UIPage::Init();
    selectedInfoTab = eInformationTab::None;
}

void CInformationSubPage::OnStart() {
    UIPage::OnStart();
    selectedInfoTab = eInformationTab::None;
}

void CInformationSubPage::leaveFor(eInformationTab tab, const QString& button) {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::INFORMATION_SUB_PAGE, button);
    // The menu may still be shown beneath, and would be left on screen when this page goes.
    m_UIManager->HidePage(INFORMATION_PAGE);
    selectedInfoTab = tab;
    PlayExitAnimation();
}

// The menu is shown while this page's clip still plays. With no tab chosen, ExitAnimationOver then
// only hides the sub page.
void CInformationSubPage::OnBackClick() {
    CAnalyticManager::ScreenCancel(CAnalyticManager::INFORMATION_SUB_PAGE);
    PlayExitAnimation();
    m_UIManager->ShowPage(INFORMATION_PAGE);
}

void CInformationSubPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(INFORMATION_SUB_PAGE);
    // These go through the state machine, unlike the menu's own Legal and Help tabs, which show
    // the same pages directly.
    if (selectedInfoTab == eInformationTab::Legal) {
        m_GameFSM->OnLegalClick();
        CAnalyticManager::ScreenVisit(CAnalyticManager::LEGAL_PAGE);
    } else if (selectedInfoTab == eInformationTab::Help) {
        m_GameFSM->OnHelpClick();
        CAnalyticManager::ScreenVisit(CAnalyticManager::HELP_PAGE);
    }
}

#include "moc_information_page.cpp"

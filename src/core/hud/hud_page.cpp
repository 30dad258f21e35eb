/*
 * Turns presses on the top and bottom bars into page changes and calls to the state machine. A tab
 * press marks its tab and then hands over to the machine, though the leaderboard tab may ask for
 * hidden ranks first. The back button lets the current state decide what is undone, and an open
 * information panel claims the back key for itself.
 */
#include "core/hud/hud_page.h"

#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/information/document_pages.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"
#include "events/games/mini_game_page.h"
#include "platform/device.h"

CMainHUDUIPage& CMainHUDUIPage::get() {
    // The result is dereferenced without a check, so call this only once UIManager::S_UIManager is
    // set.
    return *UIManager::S_UIManager->GetPagebyID<CMainHUDUIPage>(MAIN_HUD_PAGE);
}

void CMainHUDUIPage::Init() {
    UIPage::Init();
    // In other states the corner keeps whichever button was shown last.
    if (m_GameFSM->currentKey() == CGameState::CELEBRITY_ACTIVITY)
        showMenuButton();
}

void CMainHUDUIPage::showMenuButton() const {
    m_SettingObject->setVisible(true);
    m_backobject->setVisible(false);
}

void CMainHUDUIPage::showBackButton() const {
    m_SettingObject->setVisible(false);
    m_backobject->setVisible(true);
}

void CMainHUDUIPage::markTab(const QQuickItem* overlay) const {
    // The overlay passed in is hidden and the other two are shown. Null equals none of them, so
    // all three show and no tab is marked.
    for (QQuickItem* each : {m_HomeImage, m_ProfileImage, m_LBImage})
        each->setVisible(each != overlay);
}

void CMainHUDUIPage::OnHomeClick() {
    markTab(m_HomeImage);
    m_GameFSM->OnHomeClick();
}

void CMainHUDUIPage::OnProfileClick() {
    markTab(m_ProfileImage);
    for (const QString& board : CPlayGamesScript::followedLeaderboards())
        CPlayGamesScript::instance->getLeaderboardScore(board, CPlayGamesScript::updateProfileScore);
    m_GameFSM->OnProfileClick();
}

void CMainHUDUIPage::OnLeaderBoardClick() {
    markTab(m_LBImage);
    // Comes before the rank queries below, so that it cannot wipe what their answers bring.
    CPlayGamesScript::instance->resetRankProperties();
    // In the editor the page opens at once; elsewhere opening it is left to the hidden-rank check.
    if (Device::get().info().isEditor)
        m_GameFSM->OnLeaderBoardClick();
    else
        OnCheckHiddenRankClick();
}

void CMainHUDUIPage::OnCheckHiddenRankClick() {
    const QStringList boards = CPlayGamesScript::followedLeaderboards();
    for (const QString& board : boards)
        CPlayGamesScript::instance->getLeaderboardRank(board, CPlayGamesScript::hiddenIDCheck);
    // With nothing to ask about, no answer would ever open the page.
    if (boards.isEmpty())
        m_GameFSM->OnLeaderBoardClick();
}

void CMainHUDUIPage::OnSettingClick() {
    m_UIManager->ShowPage(INFORMATION_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::MENU_PAGE, CAnalyticManager::MAIN_HUD_PAGE);
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::MAIN_HUD_PAGE, "Menu_click");
}

void CMainHUDUIPage::OnNotificationClick() {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::MAIN_HUD_PAGE, "Notification_bell_click");
    CAnalyticManager::ScreenVisit(CAnalyticManager::NOTIFICATION_BELL_CLICK_PAGE,
                                  CAnalyticManager::MAIN_HUD_PAGE);
    m_UIManager->ShowPage(BELL_CLICK_PAGE);
}

void CMainHUDUIPage::OnTutorialClick() {
    m_SettingObject->setVisible(false);
}

void CMainHUDUIPage::OnInformationClick() {
    m_SettingObject->setVisible(false);
    m_InformationObject->setVisible(true);
}

void CMainHUDUIPage::OnInformationClose() {
    m_InformationObject->setVisible(false);
    // Menu and back share a corner, so the menu button returns only if the back button is not
    // there.
    m_SettingObject->setVisible(!m_backobject->isVisible());
}

bool CMainHUDUIPage::holdsBackKey() const {
    return m_InformationObject->isVisible();
}

void CMainHUDUIPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    // Another page may hold the key, and then the press is left to it. While this page holds it,
    // CGameState::GameUpdate stays out, so the press closes the panel and does not reach
    // OnBackKey.
    if (Input::backPressed() && m_UIManager->backKeyHolder() == this)
        OnInformationClose();
}

void CMainHUDUIPage::OnHelpClick() {
    m_SettingObject->setVisible(false);
    // The back button is left as it was, because DocumentPage::Init reads it to know what to
    // restore.
    m_InformationObject->setVisible(false);
    m_GameFSM->OnHelpClick();
}

void CMainHUDUIPage::OnLegalClick() {
    m_SettingObject->setVisible(false);
    m_InformationObject->setVisible(false);
    m_GameFSM->OnLegalClick();
}

void CMainHUDUIPage::OnBackclick() {
    // An overlay uses up the press. With help laid over the QR list, the first press closes help
    // and the second goes home.
    if (DocumentPage::closeOverlays())
        return;
    switch (m_GameFSM->currentKey()) {
    case CGameState::QR_LIST_STATE:
        // This is the page's own handler, so the home tab is marked as well as the press routed.
        OnHomeClick();
        CAnalyticManager::ScreenCancel(CAnalyticManager::QR_LIST_PAGE);
        break;
    case CGameState::MAP_LIST_STATE:
        OnHomeClick();
        CAnalyticManager::ScreenCancel(CAnalyticManager::MAP_LIST_PAGE);
        break;
    case CGameState::CELEBRITY_QRSCAN_ACTIVITY:
        m_GameFSM->ChangeToQRliststate();
        CAnalyticManager::ScreenCancel(CAnalyticManager::QR_CODE_GENERATE_PAGE);
        break;
    case CGameState::LEGAL_STATE:
        // Any overlay was dealt with above, so here the document is the state's own page and has
        // to lead back to the previous state.
        m_UIManager->GetPagebyID<DocumentPage>(INFORMATION_LEGAL_PAGE)->OnBackClick();
        break;
    case CGameState::HELP_STATE:
        m_UIManager->GetPagebyID<DocumentPage>(HELP_PAGE)->OnBackClick();
        break;
    case CGameState::GAME_SELECTION_STATE:
        m_UIManager->GetPagebyID<MiniGamePage>(GAME_SELECTION_UI_PAGE)->hide();
        break;
    default:
        break;
    }
}

#include "moc_hud_page.cpp"

/*
 * Ties the task states to what is on screen. The list and game selection states show their page on
 * entry and hide it on exit, while the map state opens and closes a scene. A back key is mostly
 * passed on to the page or object that is in front, so that it acts like that page's own button.
 */
#include "events/tasks/task_states.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/checkin/location_interactor.h"
#include "events/games/mini_game_page.h"
#include "events/permissions/location_permission_page.h"
#include "events/result/task_result_page.h"

bool taskListIsCovered() {
    return UIManager::S_UIManager->isShowingAny({UIPage::INFORMATION_PAGE, UIPage::INFORMATION_SUB_PAGE,
                                                 UIPage::INFORMATION_LEGAL_PAGE, UIPage::HELP_PAGE,
                                                 UIPage::WELCOME_VIDEOREWARD_PAGE, UIPage::NO_INPUT_PAGE});
}

void TaskListState::OnEnter() {
    m_UIManager->ShowPage(list_);
}

void TaskListState::OnExit() {
    m_UIManager->HidePage(list_);
}

void TaskListState::OnBackKey() {
    // The popup holds the back key up here, but does not count as a cover in `taskListIsCovered`.
    if (!taskListIsCovered() && !m_UIManager->isShowingPage(UIPage::QR_TASK_NOTIFICATIONPOPUP_PAGE))
        CMainHUDUIPage::get().OnHomeClick();
}

void CMapActivity::OnEnter() {
    CAnalyticManager::ScreenVisit(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE, CAnalyticManager::CHECK_IN_PAGE);
    // The HUD's back button has no meaning in this state; the map has its own.
    CMainHUDUIPage::get().m_backobject->setVisible(false);
    // Loads the scene only because this state is already the current one; in any other state the
    // call would ask for the transition instead.
    m_fsm->LoadMapScene();
}

void CMapActivity::OnExit() {
    // The scene's own ways out have closed it already, but the menu's know nothing of it.
    if (m_fsm->mapsceneloaded)
        CGameFSM::UnLoadMapScene();
}

void CMapActivity::OnBackKey() {
    // The order matters: a permission or feedback page takes the key before the map does, so one
    // press closes one layer. With none of the three there, the key does nothing.
    if (m_UIManager->isShowingPage(UIPage::LOCATION_PERM_PAGE)) {
        CAnalyticManager::ScreenCancel(CAnalyticManager::LOCATION_PERMISSION_PAGE);
        m_UIManager->HidePage(UIPage::CAMERA_PERMISSION_PAGE);
        m_UIManager->GetPagebyID<CLocationPermPage>(UIPage::LOCATION_PERM_PAGE)->OnBackClick();
    } else if (m_UIManager->isShowingPage(UIPage::FEEDBACK_PAGE)) {
        activityFeedbackScript::get().OnOkClick();
    } else if (locationInteractor::instance) {
        locationInteractor::instance->backclick();
    }
}

void CGameSelectionState::OnEnter() {
    CLog::Add("CELEBRITY ACTIVITY ", CLog::Wubric);
    m_UIManager->ShowPage(UIPage::MAIN_HUD_PAGE);
    m_UIManager->ShowPage(UIPage::GAME_SELECTION_UI_PAGE);
}

// The HUD shown on entry is left up.
void CGameSelectionState::OnExit() {
    m_UIManager->HidePage(UIPage::GAME_SELECTION_UI_PAGE);
}

void CGameSelectionState::OnBackKey() {
    if (!m_UIManager->isShowingPage(UIPage::POTRAIT_LOADING_PAGE) ||
        !m_UIManager->isShowingPage(UIPage::INGAME_LOADING_PAGE))
        m_UIManager->GetPagebyID<MiniGamePage>(UIPage::GAME_SELECTION_UI_PAGE)->hide();
}

#include "moc_task_states.cpp"

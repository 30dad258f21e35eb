/*
 * Puts the event hub on screen, takes it off again, and decides what the back key does there.
 * Entering shows the event page and the HUD, updates scores and ranks, and only then lifts the
 * loading page; leaving hides just the event page.
 */
#include "events/hub/hub_state.h"

#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/information/information_page.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/games/mini_game_page.h"
#include "events/result/task_result_page.h"
#include "events/store/celebrity_manager.h"

void CCelebrityActivity::OnEnter() {
    CLog::Add("CELEBRITY ACTIVITY ", CLog::Wubric);
    m_UIManager->ShowPage(UIPage::CELEBRITY_ACTIVITY_PAGE);
    m_UIManager->ShowPage(UIPage::MAIN_HUD_PAGE);
    const CelebrityPtr celebrity = m_fsm->m_CelebrityManager->CurrentSelectedCelebrity;
    if (m_fsm->TournamentIsLive && celebrity && !celebrity->m_celebrityActiveTaskList.isEmpty())
        m_fsm->setCompensationAndAdderScoreValues();
    CPlayGamesScript::instance->refreshRanks();
    m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    CMainHUDUIPage::get().showMenuButton();
    CMainHUDUIPage::get().OnHomeClick();
}

void CCelebrityActivity::OnExit() {
    m_UIManager->HidePage(UIPage::CELEBRITY_ACTIVITY_PAGE);
}

// Each press is spent on the first layer found open: the result page, then an information page,
// then one of three mini-game pages. With none of them open it goes to the HUD's home and toggles
// the exit page.
void CCelebrityActivity::OnBackKey() {
    if (auto* result = m_UIManager->GetPagebyID<activityFeedbackScript>(UIPage::FEEDBACK_PAGE);
        result && result->Active) {
        result->OnOkClick();
        return;
    }
    // While the help or legal page shows, closeTopmost is not called and the press goes on to the
    // checks below.
    if (!m_UIManager->isShowingAny({UIPage::HELP_PAGE, UIPage::INFORMATION_LEGAL_PAGE}) &&
        CInformationPage::closeTopmost())
        return;
    for (const auto key : {UIPage::GAMEPLAY_CONFIRMATION_PAGE, UIPage::POOLPLAY_CONFIRMATION_PAGE,
                           UIPage::GAME_SELECTION_UI_PAGE}) {
        if (auto* page = m_UIManager->GetPagebyID<MiniGamePage>(key); page && page->Active) {
            page->hide();
            return;
        }
    }
    CMainHUDUIPage::get().OnHomeClick();
    m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

#include "moc_hub_state.cpp"

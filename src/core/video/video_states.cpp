/*
 * Shows and hides the video pages as the game enters and leaves their states. Video_load stays
 * false from entering the welcome state until the page's OnBackClick or OnExit sets it.
 */
#include "core/video/video_states.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "core/video/video_pages.h"

void CWelcomeVideoState::OnEnter() {
    m_fsm->Video_load = false;
    m_UIManager->ShowPage(UIPage::WELCOME_VIDEOREWARD_PAGE);
}

void CWelcomeVideoState::OnExit() {
    // A failed request can end the video early, and the hub must still open afterwards.
    m_fsm->Video_load = true;
    m_UIManager->HidePage(UIPage::WELCOME_VIDEOREWARD_PAGE);
}

// The key does nothing until the video has been watched once, so it cannot cut a first viewing
// short.
void CWelcomeVideoState::OnBackKey() {
    auto* page = m_UIManager->GetPagebyID<CWelcomeVideoRewardPage>(UIPage::WELCOME_VIDEOREWARD_PAGE);
    if (page->Active && CWelcomeVideoRewardPage::watched())
        page->OnBackClick();
}

void CInstructionVideoState::OnEnter() {
    m_UIManager->ShowPage(UIPage::TOURNAMENT_MEGA_VIDEOREWARD_PAGE);
}

void CInstructionVideoState::OnExit() {
    m_UIManager->HidePage(UIPage::TOURNAMENT_MEGA_VIDEOREWARD_PAGE);
}

#include "moc_video_states.cpp"

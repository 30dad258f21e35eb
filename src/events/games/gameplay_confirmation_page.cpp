/*
 * Opens the carousel on the selected task's card and locks Play once a launch begins, until the
 * next Init.
 */
#include "events/games/gameplay_confirmation_page.h"

#include "core/fsm/game_fsm.h"
#include "events/store/celebrity_manager.h"

void CGameplayConfirmationPage::Init() {
    GameCardsPage::Init();
    m_playbutt->setInteractable(true);
}

int CGameplayConfirmationPage::firstCard() const {
    const TaskPtr task = store().CurrentSelectedTask;
    // A task outside the list gives -1, which is raised to 0, so the first card is shown, as it is
    // without a task.
    return task ? std::max(0, int(m_GameFSM->ListofdummyTaskID.indexOf(task->taskID))) : 0;
}

void CGameplayConfirmationPage::TransitionLogic() {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::QR_LIST_PAGE, "play_click");
    CGameFSM::AddEventsTaskAttemped(taskID);
    m_playbutt->setInteractable(false);
    GameCardsPage::TransitionLogic();
}

#include "moc_gameplay_confirmation_page.cpp"

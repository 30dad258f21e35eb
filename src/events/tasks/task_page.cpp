#include "events/tasks/task_page.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"

void TaskPage::OnMenuClick() {
    m_UIManager->ShowPage(INFORMATION_PAGE);
}

void TaskPage::DeInit() {
    ExitCodePage::DeInit();
    // An exit that was cut short must not end, and lead away, during the next showing.
    ExitAnimationPlaying = false;
}

CCelebrityManager& TaskPage::store() const {
    return *m_GameFSM->m_CelebrityManager;
}

void TaskPage::pressTab(ExitCode tab) {
    recordTabClick(tab, reportedAs_);
    leaveByTab(tab);
}

#include "moc_task_page.cpp"

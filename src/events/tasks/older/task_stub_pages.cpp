/*
 * Leads from a stub page back to the celebrity activity page and HUD.
 */
#include "events/tasks/older/task_stub_pages.h"

#include "core/shell/ui_manager.h"

void TaskStubPage::OnBackClick() {
    m_UIManager->HidePage(m_PageId);
    m_UIManager->ShowPage(CELEBRITY_ACTIVITY_PAGE);
    m_UIManager->ShowPage(MAIN_HUD_PAGE);
}

#include "moc_task_stub_pages.cpp"

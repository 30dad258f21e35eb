/*
 * Ties one document page to one state: entry first hides either document page that is open as an
 * overlay, then shows the state's own page.
 */
#include "core/information/document_states.h"

#include "core/information/document_pages.h"
#include "core/information/information_page.h"
#include "core/shell/ui_manager.h"

void DocumentState::OnEnter() {
    DocumentPage::closeOverlays();
    m_UIManager->ShowPage(page_);
}

void DocumentState::OnExit() {
    m_UIManager->HidePage(page_);
}

// The menu gets the key first. While the sub page is shown nothing happens here; otherwise the
// document page itself goes back.
void DocumentState::OnBackKey() {
    if (m_UIManager->isShowingPage(UIPage::INFORMATION_PAGE))
        m_UIManager->GetPagebyID<CInformationPage>(UIPage::INFORMATION_PAGE)->OnBackClick();
    else if (!m_UIManager->isShowingPage(UIPage::INFORMATION_SUB_PAGE))
        m_UIManager->GetPagebyID<DocumentPage>(page_)->OnBackClick();
}

#include "moc_document_states.cpp"

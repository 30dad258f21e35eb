/*
 * Opens the information page from the menu button and records which page the user came from.
 */
#include "core/hud/menu_strip_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/shell/ui_manager.h"

void CMenuPage::OnMenuclick() {
    constexpr std::pair<EUIPageId, CAnalyticManager::pageIds> origins[] = {
        {CELEBRITY_ACTIVITY_PAGE, CAnalyticManager::CELEBRITY_ACTIVITY_PAGE},
        {MAP_LIST_PAGE, CAnalyticManager::MAP_LIST_PAGE},
        {QR_LIST_PAGE, CAnalyticManager::QR_LIST_PAGE},
        {QR_TASK_NOTIFICATIONPOPUP_PAGE, CAnalyticManager::STEP_PAGE},
    };
    m_UIManager->ShowPage(INFORMATION_PAGE);
    // Array order decides: with the map and QR lists both showing, only MAP_LIST_PAGE is recorded.
    // With none showing, nothing is.
    for (const auto& [page, name] : origins) {
        if (m_UIManager->isShowingPage(page))
            return CAnalyticManager::ScreenVisit(CAnalyticManager::MENU_PAGE, name);
    }
}

#include "moc_menu_strip_page.cpp"

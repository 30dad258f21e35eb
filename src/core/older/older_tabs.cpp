/*
 * Marks one of four bottom tabs as selected and switches between two pairs of sub-pages by
 * changing visibility and colour in the scene. The choice is stored nowhere else, so each handler
 * sets both sides of its pair. Every bottom tab goes through selectBottomTab, which also brings
 * back the bars that hideCanvases took away.
 */
#include "core/older/older_tabs.h"

#include "backend/game_services/play_games_script.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"

namespace {

// Button and page change together: 128 with the page shown, 84 with it hidden.
void setSelected(GraphicWidget* button, QQuickItem* page, bool selected) {
    const int grey = selected ? 128 : 84;
    button->setColor({grey, grey, grey});
    page->setVisible(selected);
}

} // namespace

OlderTabs& OlderTabs::get() {
    return *findInScene<OlderTabs>(UIManager::S_UIManager).first();
}

void OlderTabs::selectBottomTab(const QQuickItem* selected) const {
    for (const QQuickItem* tab :
         {bottomCelebButton, bottomJackpotButton, bottomWalletButton, bottomInfoButton}) {
        tab->childItems().at(0)->setVisible(tab != selected);
        tab->childItems().at(1)->setVisible(tab == selected);
    }
    canvas_bars->setVisible(true);
    canvas_celeb->setVisible(selected == bottomCelebButton);
}

void OlderTabs::handleCelebPage() const {
    selectBottomTab(bottomCelebButton);
    // Opens with neither sub-page showing. The two buttons keep their last colours until one is
    // pressed.
    activityPage->setVisible(false);
    leaderboardPage->setVisible(false);
}

void OlderTabs::handleActivityButton() const {
    setSelected(activityButton, activityPage, true);
    setSelected(leaderboardButton, leaderboardPage, false);
}

void OlderTabs::handleLeaderboardButton() const {
    setSelected(activityButton, activityPage, false);
    setSelected(leaderboardButton, leaderboardPage, true);
    // Requested on every press, even when the page is already open.
    CPlayGamesScript::loadLeaderboard(CPlayGamesScript::selectedLeaderboard());
}

void OlderTabs::handlemyticketsButton() const {
    setSelected(myticketsButton, myticketsPage, true);
    setSelected(jackpotLBButton, jackpotLBPage, false);
}

void OlderTabs::handleJackpotLBButton() const {
    setSelected(myticketsButton, myticketsPage, false);
    setSelected(jackpotLBButton, jackpotLBPage, true);
}

#include "moc_older_tabs.cpp"

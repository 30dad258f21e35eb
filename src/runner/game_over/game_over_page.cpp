#include "runner/game_over/game_over_page.h"

#include "engine/scene_object.h"

void GameOverPage::OnEnable() {}

void GameOverPage::loadingforLB(bool loading) {
    m_leaderboard_loading->setVisible(loading);
    m_leaderboard_parent->setVisible(!loading);
    if (!loading)
        Reset();
}

void GameOverPage::Reset() {
    clearlist();
    ArrangeLeaderboardData();
}

void GameOverPage::clearlist() {
    destroyChildren(m_leaderboard_parent);
    setRowCount(0);
}

void GameOverPage::ArrangeLeaderboardData() {}

#include "moc_game_over_page.cpp"

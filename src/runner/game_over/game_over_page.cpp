/*
 * Fills the game-over panel with the final score, the stored best and the leaderboard rows.
 * Enabling the page ends the loading state, and ending that state rebuilds the rows from the
 * network manager's current entries.
 */
#include "runner/game_over/game_over_page.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/text/number_text.h"
#include "engine/scene_object.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/lobby/board_row.h"

bool GameOverPage::inCompetition() {
    return CGameFSM::S_FSM->IsIndian && !CNetworkManager::NetworkManager->m_ShowAnnouncement;
}

void GameOverPage::OnEnable() {
    // Scores come as whole hundredths, so 1234 is shown as 12.34; the best score is divided in the
    // same way.
    playerScoreTextGameOver->setText(twoDecimals(double(Runner_SceneManager::finalHundredths()) / 100));
    if (inCompetition())
        bestScoreText->setText(twoDecimals(Runner_SceneManager::getBestScore() / 100));
    loadingforLB(false);
}

void GameOverPage::loadingforLB(bool loading) {
    m_leaderboard_loading->setVisible(loading);
    m_leaderboard_parent->setVisible(!loading);
    if (!loading)
        Reset();
}

void GameOverPage::Reset() {
    // The old rows go first, or a second call would add the board below itself.
    clearlist();
    const QList<LeaderboardEntry>& entries =
        CNetworkManager::NetworkManager->DailyLeaderboardData.m_leaderboard;
    BoardBuilder(TabColors).build(BoardBuilder::Kind::GameOver, entries, m_leaderboard_element,
                                  m_leaderboard_parent);
    setRowCount(int(liveChildren(m_leaderboard_parent).size()));
}

void GameOverPage::clearlist() {
    destroyChildren(m_leaderboard_parent);
    setRowCount(0);
}

#include "moc_game_over_page.cpp"

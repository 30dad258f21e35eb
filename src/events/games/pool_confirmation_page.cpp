/*
 * Launches either game with ListofTaskID, which the hub refills in its Init.
 */
#include "events/games/pool_confirmation_page.h"

#include "core/fsm/game_fsm.h"

void CPoolPlayconfirmationUIPge::PoolPlayClick() {
    playTask(m_GameFSM->ListofTaskID, true);
}

void CPoolPlayconfirmationUIPge::GamePlayClick() {
    playTask(m_GameFSM->ListofTaskID, false);
}

#include "moc_pool_confirmation_page.cpp"

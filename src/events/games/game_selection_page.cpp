/*
 * Covers the wait before a launch with the loading page, then turns the screen and plays the exit
 * clip.
 */
#include "events/games/game_selection_page.h"

#include "core/shell/ui_manager.h"

void CGameSelectionUIPage::EntryAnimationOver() {
    GameCardsPage::EntryAnimationOver();
    m_UIManager->HidePage(INGAME_LOADING_PAGE);
}

// Leaves out the base class's turn, which onLaunchDue makes up for.
void CGameSelectionUIPage::TransitionLogic() {
    m_UIManager->ShowPage(POTRAIT_LOADING_PAGE);
    m_UIManager->HidePage(MAIN_HUD_PAGE);
}

void CGameSelectionUIPage::onLaunchDue() {
    turnToLandscape();
    leaveForGame();
}

#include "moc_game_selection_page.cpp"

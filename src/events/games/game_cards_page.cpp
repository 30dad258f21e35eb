/*
 * Builds a carousel with one card for each pair of template and dummy task ID, and turns Play on a
 * card into a launch. The card reports its ID, whose position in the list picks the game: first
 * the runner, second pool.
 */
#include "events/games/game_cards_page.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "events/store/celebrity_manager.h"
#include "events/tasks/task_icons.h"

void GameCardsPage::Init() {
    MiniGamePage::Init();
    const QList<int>& ids = m_GameFSM->ListofdummyTaskID;
    // The shorter list sets the number of cards: three templates and two IDs give two cards.
    for (int i = 0; i < std::min(m_listofdummygames.size(), ids.size()); ++i) {
        auto* card = carousel->add<CGameElement>(m_listofdummygames[i]);
        card->m_Parent = this;
        card->id = ids[i];
    }
    carousel->open(firstCard());
    CMainHUDUIPage::get().showBackButton();
}

void GameCardsPage::DeInit() {
    MiniGamePage::DeInit();
    carousel->clear();
}

void GameCardsPage::onPlayclick(int id) {
    // An ID that is not in the list gives -1, which matches neither game, so nothing starts.
    const qsizetype entry = m_GameFSM->ListofdummyTaskID.indexOf(id);
    if (entry == 0)
        BikePlayClick();
    else if (entry == 1)
        PoolPlayClick();
}

void GameCardsPage::BikePlayClick() {
    playTask(m_GameFSM->ListofdummyTaskID, false);
}

void GameCardsPage::PoolPlayClick() {
    playTask(m_GameFSM->ListofdummyTaskID, true);
}

void GameCardsPage::refreshIcons() {
    showTaskIcons(carousel->cards<CGameElement>(), &CGameElement::GameIcon,
                  store().m_currentCelebrityGameTask);
}

#include "moc_game_cards_page.cpp"

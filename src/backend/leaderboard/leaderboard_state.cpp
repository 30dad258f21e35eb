/*
 * Runs the leaderboard tab: it picks the page on entry and loads the avatars of the rows one after
 * another. GetProfileIcon loads one picture and calls getAllElementIcon, which starts it again for
 * the first row still without one, until none is left.
 */
#include "backend/leaderboard/leaderboard_state.h"

#include "backend/game_services/play_games_script.h"
#include "backend/leaderboard/leaderboard_page.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "engine/widgets/picture.h"
#include "platform/device.h"

CLeaderboardState& CLeaderboardState::get() {
    // The result is dereferenced unchecked, so the state must be registered with the state machine
    // before the first call.
    return *qobject_cast<CLeaderboardState*>(CGameFSM::GetStateByStateEvents(LEADERBOARD_STATE));
}

void CLeaderboardState::OnEnter() {
    TabState::OnEnter();
    if (Device::get().info().isEditor) {
        m_UIManager->ShowPage(UIPage::CELEBRITY_LEADERBOARD_PAGE);
    } else if (CPlayGamesScript::instance->isProfilePrivate) {
        m_UIManager->ShowPage(UIPage::GOOGLE_PROFILE_PRIVATE_PAGE);
    } else {
        m_UIManager->ShowPage(UIPage::CELEBRITY_LEADERBOARD_PAGE);
        CPlayGamesScript::loadLeaderboard(CPlayGamesScript::selectedLeaderboard());
    }
}

void CLeaderboardState::OnExit() {
    // Both pages are hidden because isProfilePrivate may have changed since OnEnter chose one.
    m_UIManager->HidePage(UIPage::CELEBRITY_LEADERBOARD_PAGE);
    m_UIManager->HidePage(UIPage::GOOGLE_PROFILE_PRIVATE_PAGE);
}

CLeaderboardUIPage* CLeaderboardState::board() const {
    return m_UIManager->GetPagebyID<CLeaderboardUIPage>(UIPage::CELEBRITY_LEADERBOARD_PAGE);
}

Routine CLeaderboardState::GetProfileIcon(int index) {
    // An index outside the list gives null, and the QPointer shows whether the row was destroyed
    // during the download.
    const QPointer<leaderboardElementScript> row =
        board() ? board()->list_ofLBElements.value(index) : nullptr;
    if (!row)
        co_return;
    co_await CPlayGamesScript::setImg(row->avatarURL, row->displayPic);
    // The chain ends here without a picture. The row is still unmarked, so going on would pick it
    // again and repeat the same download for as long as it fails.
    if (!row || row->displayPic->empty())
        co_return;
    row->pictureApplied = true;
    getAllElementIcon();
}

void CLeaderboardState::getAllElementIcon() {
    if (!board())
        return;
    const auto& rows = board()->list_ofLBElements;
    // Destroyed rows are passed over. With pictures on rows 0 and 2 of four, index 1 comes next.
    const auto next = std::ranges::find_if(rows, [](const auto& row) { return row && !row->pictureApplied; });
    if (next != rows.end())
        StartRoutine(GetProfileIcon(int(next - rows.begin())));
}

Routine CLeaderboardState::clearLeaderboard(std::function<void()> callback) {
    if (CLeaderboardUIPage* page = board()) {
        destroyChildren(page->lbPar);
        page->list_ofLBElements.clear();
    }
    // The callback runs after this wait and not inside the call, so it finds the list already
    // emptied when there is a board.
    co_await Wait::endOfFrame();
    if (callback)
        callback();
}

#include "moc_leaderboard_state.cpp"

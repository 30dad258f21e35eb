/*
 * Sends the five bar buttons to the page that handles presses in the current state. Every button
 * goes through route, which closes stray pages, looks the state up in a table and hands the button
 * to the page found there. A target that is not an ExitCodePage has the button followed directly.
 * States without a row ignore the buttons, apart from the map, which is dealt with before the
 * lookup.
 */
#include "core/fsm/game_fsm.h"
#include "core/information/document_pages.h"
#include "core/log/colour_log.h"
#include "core/shell/enum_name.h"
#include "core/shell/ui_manager.h"
#include "events/checkin/location_interactor.h"
#include "events/games/mini_game_page.h"

namespace {

using Exit = ExitCodePage::ExitCode;

/// The page that takes a state's presses, and the button that names the state itself.
struct Route {
    CGameState::StateEvents state;
    UIPage::EUIPageId page;
    // The default matches no bar button, so a row without this value passes on every press.
    Exit ignored = Exit::ExitNone;
};

constexpr Route routes[] = {
    {CGameState::CELEBRITY_ACTIVITY, UIPage::CELEBRITY_ACTIVITY_PAGE, Exit::ExitHome},
    {CGameState::CELEBRITY_QRSCAN_ACTIVITY, UIPage::Generate_QR_Code_Page},
    {CGameState::PLAYER_PROFILE_STATE, UIPage::PROFILE_PAGE, Exit::ExitProfile},
    {CGameState::PLAYER_EDIT_PROFILE_STATE, UIPage::EDIT_PROFILE_PAGE},
    {CGameState::LEADERBOARD_STATE, UIPage::CELEBRITY_LEADERBOARD_PAGE, Exit::ExitLeaderboard},
    {CGameState::MAP_LIST_STATE, UIPage::MAP_LIST_PAGE},
    {CGameState::QR_LIST_STATE, UIPage::QR_LIST_PAGE},
    {CGameState::HELP_STATE, UIPage::HELP_PAGE, Exit::ExitHelp},
    {CGameState::LEGAL_STATE, UIPage::INFORMATION_LEGAL_PAGE, Exit::ExitLegal},
    {CGameState::GAME_SELECTION_STATE, UIPage::GAME_SELECTION_UI_PAGE},
};

void handOver(UIPage* target, Exit button) {
    // The cast also gives null for a null target, so a page that was not found ends in follow as
    // well.
    auto* page = qobject_cast<ExitCodePage*>(target);
    if (!page)
        return ExitCodePage::follow(button);
    switch (button) {
    case Exit::ExitHome:
        return page->OnHomeClick();
    case Exit::ExitProfile:
        return page->OnProfileClick();
    case Exit::ExitLeaderboard:
        return page->OnLeaderboardClick();
    case Exit::ExitHelp:
        return page->OnHelpClick();
    // Only the legal button is left for this branch; a sixth button would need its own case or it
    // would act as legal.
    default:
        return page->OnLegalClick();
    }
}

// No state hides these when they were shown outside their own, so they would cover every later screen.
void closeStrayPages(UIManager& pages, CGameState::StateEvents state) {
    DocumentPage::closeOverlays();
    if (state != CGameState::PLAYER_PROFILE_STATE)
        pages.HidePage(UIPage::PROFILE_PAGE);
}

void route(CGameFSM& fsm, Exit button) {
    const CGameState::StateEvents state = fsm.currentKey();
    UIManager& pages = *fsm.m_UIManager;
    // Runs before the ignored button is tested, so pressing home on the home screen still closes a
    // help overlay.
    closeStrayPages(pages, state);

    // The map has no row in the table: its interactor, if there is one, is told to return to the
    // main scene before the button is followed.
    if (state == CGameState::CELEBRITY_MAP_ACTIVITY) {
        if (locationInteractor::instance)
            locationInteractor::instance->handleGoToMainScene();
        return ExitCodePage::follow(button);
    }
    const Route* found = std::ranges::find(routes, state, &Route::state);
    if (found == std::end(routes) || found->ignored == button)
        return;
    // In the leaderboard state, when the leaderboard page is not showing, the private profile page
    // takes the press instead.
    const bool privateProfile = state == CGameState::LEADERBOARD_STATE && !pages.isShowingPage(found->page);
    handOver(pages.GetPagebyID(privateProfile ? UIPage::GOOGLE_PROFILE_PRIVATE_PAGE : found->page), button);

    // state was read at the start, so this tests the screen the press came from even if handOver
    // has changed the current one.
    if (state == CGameState::CELEBRITY_ACTIVITY && pages.isShowingPage(UIPage::GAME_SELECTION_UI_PAGE))
        pages.GetPagebyID<MiniGamePage>(UIPage::GAME_SELECTION_UI_PAGE)->hide();
}

} // namespace

void CGameFSM::OnHomeClick() {
    CLog::Add("OnHomeClick in " + enumName(currentKey()));
    route(*this, Exit::ExitHome);
}

void CGameFSM::OnProfileClick() {
    route(*this, Exit::ExitProfile);
}

void CGameFSM::OnLeaderBoardClick() {
    route(*this, Exit::ExitLeaderboard);
}

void CGameFSM::OnHelpClick() {
    CLog::Add("OnHelpClick in " + enumName(currentKey()));
    route(*this, Exit::ExitHelp);
}

void CGameFSM::OnLegalClick() {
    route(*this, Exit::ExitLegal);
}

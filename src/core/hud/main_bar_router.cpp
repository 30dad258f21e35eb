#include "core/fsm/game_fsm.h"
#include "core/shell/exit_code_page.h"
#include "core/shell/ui_manager.h"

namespace {

using Exit = ExitCodePage::ExitCode;

void handOver(ExitCodePage& page, Exit button) {
    switch (button) {
    case Exit::ExitHome:
        return page.OnHomeClick();
    case Exit::ExitProfile:
        return page.OnProfileClick();
    case Exit::ExitLeaderboard:
        return page.OnLeaderboardClick();
    case Exit::ExitHelp:
        return page.OnHelpClick();
    default:
        return page.OnLegalClick();
    }
}

/// The page that takes a state's presses, and the button that names the state itself.
struct Route {
    CGameState::StateEvents state;
    UIPage::EUIPageId page;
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

void route(CGameFSM& fsm, Exit button) {
    const Route* found = std::ranges::find(routes, fsm.currentKey(), &Route::state);
    if (found == std::end(routes) || found->ignored == button)
        return;
    const UIManager& pages = *fsm.m_UIManager;
    const bool privateProfile =
        found->state == CGameState::LEADERBOARD_STATE && !pages.isShowingPage(found->page);
    if (auto* page = pages.GetPagebyID<ExitCodePage>(privateProfile ? UIPage::GOOGLE_PROFILE_PRIVATE_PAGE
                                                                    : found->page))
        handOver(*page, button);
}

} // namespace

void CGameFSM::OnHomeClick() {
    route(*this, Exit::ExitHome);
}

void CGameFSM::OnProfileClick() {
    route(*this, Exit::ExitProfile);
}

void CGameFSM::OnLeaderBoardClick() {
    route(*this, Exit::ExitLeaderboard);
}

void CGameFSM::OnHelpClick() {
    route(*this, Exit::ExitHelp);
}

void CGameFSM::OnLegalClick() {
    route(*this, Exit::ExitLegal);
}

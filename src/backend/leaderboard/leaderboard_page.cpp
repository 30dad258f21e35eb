/*
 * Switches a leaderboard row between its success and failure parts, and builds the single row that
 * reports a failure. The wording of that row depends on curFailureType in CLeaderboardState, which
 * therefore has to be set first.
 */
#include "backend/leaderboard/leaderboard_page.h"

#include "backend/leaderboard/leaderboard_state.h"
#include "core/hud/hud_page.h"
#include "engine/scene_object.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"

void leaderboardElementScript::showFailure(bool failure) {
    isFailureElement = failure;
    SuccessObj->setVisible(!failure);
    FailureObj->setVisible(failure);
}

void CLeaderboardUIPage::Init() {
    ExitCodePage::Init();
    CMainHUDUIPage::get().leaderboardstatus->setVisible(false);
}

bool CLeaderboardUIPage::isLBContentEmpty() const {
    return liveChildren(lbPar).isEmpty();
}

void CLeaderboardUIPage::makeFailureLBElement() {
    auto* row = instantiate<leaderboardElementScript>(lbElement, lbPar);
    // Replaces the list of weak pointers only; earlier rows stay under lbPar unless
    // clearLeaderboard has removed them.
    list_ofLBElements = {row};
    row->OnLeaderboardFailure();
    row->failureText->setText(CLeaderboardState::get().curFailureType == CLeaderboardState::SignInRequired
                                  ? "Google play games sign in is required to view leaderboard."
                                  : "Something went wrong here. \n Try again later.");
}

#include "moc_leaderboard_page.cpp"

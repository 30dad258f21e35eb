/*
 * OK and the back key both do no more than start the exit animation. The page is hidden and the
 * event hub entered only when that animation ends, so both ways out share one path.
 */
#include "core/dialogs/score_not_posted_page.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"

void CScorenotpostedUIPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    ForDeviceback();
}

void CScorenotpostedUIPage::ForDeviceback() {
    if (Input::backPressed() && m_UIManager->backKeyHolder() == this)
        PlayExitAnimation();
}

void CScorenotpostedUIPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(SCORE_NOT_POSTED_PAGE);
    m_GameFSM->ChangeToCelebrityActivity();
}

#include "moc_score_not_posted_page.cpp"

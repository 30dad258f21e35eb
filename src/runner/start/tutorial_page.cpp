#include "runner/start/tutorial_page.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"
#include "runner/control/runner_scene_manager.h"

void CTutorialUIPage::OnTouchtostart() {
    CGameFSM::aftertouch_to_start_tutorial(true);
    m_UIManager->HidePage(TUTORIAL_PAGE);
    m_GameFSM->m_RunnerSceneManager->aftertouchtostart();
}

void CTutorialUIPage::OnGameUpdate(float /*dt*/) {
    // Space is the keyboard's finger, but it presses no control by itself.
    if (Input::keyPressed(Qt::Key_Space) && !m_UIManager->isShowingAny({EXIT_PAGE, NO_INTERNET_PAGE}))
        OnTouchtostart();
}

#include "moc_tutorial_page.cpp"

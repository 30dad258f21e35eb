/*
 * Takes the game into the map, the game level and the QR camera. `logicScript` and
 * `AssetDownloadManager` do the loading, while the code here keeps the state, the pages and the
 * common background in step with it.
 */
#include "core/fsm/game_fsm.h"

#include "backend/analytics/analytic_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/shell/ui_manager.h"
#include "events/games/asset_download_manager.h"
#include "events/scanner/qr_scanner.h"

void CGameFSM::LoadMapScene() {
    // The HUD and the back key know of an open map only by this state, whose entry comes back here.
    if (currentKey() != CGameState::CELEBRITY_MAP_ACTIVITY)
        return ChangeToCelebrityMapActivity();
    CAnalyticManager::ScreenVisit(CAnalyticManager::CHECK_IN_PAGE, CAnalyticManager::MAP_LIST_PAGE);
    m_UIManager->HidePage(UIPage::MAP_LIST_PAGE);
    m_UIManager->HidePage(UIPage::NO_INPUT_PAGE);
    logicScript::loadMapScene();
}

void CGameFSM::UnLoadMapScene() {
    logicScript::unLoadMapScene();
}

void CGameFSM::ChangeToCelebrityGameActivity() {
    // The background is up only while the state changes; `PlayGame` hides it again in this same
    // call, just before the level is loaded.
    m_commonBG->setVisible(true);
    m_UIManager->HidePage(UIPage::GAMEPLAY_CONFIRMATION_PAGE);
    TransitionTo(CGameState::CELEBRITY_GAME_ACTIVITY);
    m_UIManager->ShowPage(UIPage::POTRAIT_LOADING_PAGE);
    PlayGame();
}

void CGameFSM::PlayGame() {
    m_commonBG->setVisible(false);
    AssetDownloadManager::LoadLevel();
}

void CGameFSM::LoadQRCodeAfterScanClick() {
    logicScript::instance->qrObj->handleOpenCam();
}

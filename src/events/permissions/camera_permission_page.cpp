/*
 * Tells the scanner's state, as the page opens, that the camera permission is being asked for, and
 * hides the page when its exit clip ends.
 */
#include "events/permissions/camera_permission_page.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "events/qr/qr_code_state.h"

void CCameraPermissionPage::Init() {
    CGameState* state = CGameFSM::GetStateByStateEvents(CGameState::CELEBRITY_QRSCAN_ACTIVITY);
    if (auto* scanning = qobject_cast<CQRCodeActivity*>(state))
        scanning->isAskingForCameraPermission = true;
}

void CCameraPermissionPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(CAMERA_PERMISSION_PAGE);
}

#include "moc_camera_permission_page.cpp"

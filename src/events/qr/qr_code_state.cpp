/*
 * Runs the screen that shows the selected task's code and from which the scanner opens. The list
 * and steps pages enter this state after putting the task into the shared store, where CreateCode
 * reads it. Each frame checks for a pending camera permission, the back key deals with the topmost
 * layer, and leaving closes scanner, permission page and code page together.
 */
#include "events/qr/qr_code_state.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/scenes/scene_loader.h"
#include "core/shell/ui_manager.h"
#include "events/qr/qr_code_image.h"
#include "events/qr/qr_code_page.h"
#include "events/result/task_result_page.h"
#include "events/scanner/qr_scanner.h"
#include "events/store/celebrity_manager.h"

CQRCodeActivity& CQRCodeActivity::get() {
    return *static_cast<CQRCodeActivity*>(CGameFSM::GetStateByStateEvents(CELEBRITY_QRSCAN_ACTIVITY));
}

void CQRCodeActivity::CreateCode() const {
    const TaskPtr task = m_fsm->m_CelebrityManager->CurrentSelectedTask;
    // Without a selected task an empty image replaces the code of an earlier one.
    GetCodeImage(task ? qrCodeImage({CNetworkManager::playerId(), task->taskID}) : QImage());
}

void CQRCodeActivity::GetCodeImage(const QImage& tex) const {
    m_UIManager->GetPagebyID<CGenerateQRCodePage>(UIPage::Generate_QR_Code_Page)
        ->GeneratedImg->setTextureKeepingWidth(tex);
}

void CQRCodeActivity::GameUpdate(float dt) {
    if (isAskingForCameraPermission && CGameFSM::hasAllCameraPermissions()) {
        // Clears the flag before loading, so that the granted permission starts the scan once and
        // not in every later frame.
        endCameraRequest();
        CGameFSM::LoadQRCodeAfterScanClick();
    }
    CGameState::GameUpdate(dt);
}

void CQRCodeActivity::OnExit() {
    endCameraRequest();
    logicScript::instance->qrObj->closeCam();
    m_UIManager->HidePage(UIPage::Generate_QR_Code_Page);
}

void CQRCodeActivity::OnBackKey() {
    qrCodeScript& scanner = *logicScript::instance->qrObj;
    // The key is swallowed here, so a score being sent after a successful scan is not interrupted
    // by it.
    if (m_UIManager->isShowingPage(UIPage::INGAME_LOADING_PAGE))
        return;
    if (m_UIManager->isShowingPage(UIPage::FEEDBACK_PAGE))
        activityFeedbackScript::get().OnOkClick();
    else if (m_UIManager->isShowingPage(UIPage::CAMERA_PERMISSION_PAGE))
        endCameraRequest();
    else if (scanner.isOpen())
        scanner.closeCam();
    else
        CMainHUDUIPage::get().OnBackclick();
}

void CQRCodeActivity::endCameraRequest() {
    isAskingForCameraPermission = false;
    m_UIManager->HidePage(UIPage::CAMERA_PERMISSION_PAGE);
}

#include "moc_qr_code_state.cpp"

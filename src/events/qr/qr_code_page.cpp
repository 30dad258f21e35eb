/*
 * Shows the code for the selected task and deals with the outcome of its completion check.
 * Submitting puts up the loading page and starts the check; success hides the page, empties the
 * picture and sends the score, while failure opens a pop-up over the code. failureobj tells
 * PlayEntryAnimation whether to play the pop-up's clip, so it has to be set before that call, and
 * it is cleared when the clip ends.
 */
#include "events/qr/qr_code_page.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "events/qr/qr_code_state.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"

void CGenerateQRCodePage::Init() {
    TaskPage::Init();
    CQRCodeActivity::get().CreateCode();
    const TaskPtr task = store().CurrentSelectedTask;
    placeText->setText(task ? task->taskLocationDescription : "No task is selected.");
    failureobj = false;
    QRFailureObj->setVisible(false);
    CMainHUDUIPage::get().showBackButton();
}

void CGenerateQRCodePage::PlayEntryAnimation() {
    m_EntryAnimationName = failureobj ? "Common_QR_Failure_PopUP_Entry_1" : "";
    TaskPage::PlayEntryAnimation();
}

void CGenerateQRCodePage::EntryAnimationOver() {
    TaskPage::EntryAnimationOver();
    m_UIManager->HidePage(NO_INPUT_PAGE);
    failureobj = false;
}

void CGenerateQRCodePage::ExitAnimationOver() {
    TaskPage::ExitAnimationOver();
    // With no exit code to follow, as after Try Again, the clip closed just the pop-up, and the
    // page stays open with its code.
    if (m_fromExit == ExitNone)
        QRFailureObj->setVisible(false);
}

void CGenerateQRCodePage::handleSubmitOnQRGeneration() {
    // A loading page already showing means an earlier press may still be waiting for its answer,
    // so this one is dropped.
    if (!store().CurrentSelectedTask || m_UIManager->isShowingPage(INGAME_LOADING_PAGE))
        return;
    // The editor asks nobody, so no answer would lift a cover.
    if (Device::get().info().isEditor)
        return;
    m_UIManager->ShowPage(INGAME_LOADING_PAGE);
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::QR_CODE_GENERATE_PAGE, "submit_click");
    CAnalyticManager::ScreenVisit(CAnalyticManager::INGAME_LOADING_PAGE,
                                  CAnalyticManager::QR_CODE_GENERATE_PAGE);
    m_GameFSM->m_NetworkManager->StartTaskCompletionCheck();
}

void CGenerateQRCodePage::handleBackOnQRGeneration() {
    CAnalyticManager::ScreenCancel(CAnalyticManager::QR_CODE_GENERATE_PAGE);
    m_UIManager->HidePage(Generate_QR_Code_Page);
    m_GameFSM->ChangeToCelebrityActivity();
}

void CGenerateQRCodePage::LoadQRCodeAfterScanClick() {
    // With the permission held the scanner opens directly. Otherwise the call ends once the
    // permission page is up and the request is made, without opening the scanner itself.
    if (CGameFSM::hasAllCameraPermissions())
        return CGameFSM::LoadQRCodeAfterScanClick();
    m_UIManager->ShowPage(CAMERA_PERMISSION_PAGE);
    CGameFSM::askForCameraPermission();
}

void CGenerateQRCodePage::OnQRCompletion() {
    // Only the first confirmation finds the page shown.
    if (!Active)
        return;
    m_UIManager->HidePage(Generate_QR_Code_Page);
    EmptyGeneratedImage();
    m_GameFSM->sendScoreToGPlay(-1);
}

void CGenerateQRCodePage::EmptyGeneratedImage() const {
    GeneratedImg->setTexture({});
}

void CGenerateQRCodePage::OnQRFailure() {
    failureobj = true;
    QRFailureObj->setVisible(true);
    PlayEntryAnimation();
}

#include "moc_qr_code_page.cpp"

/*
 * Looks for the selected task's code through the camera and submits the task when the text
 * matches. The visible canvas is what counts as open: Update polls the device only then, and an
 * empty, wrong or right text leads to the idle frame, the colour cycle or success. Success closes
 * the camera before the score is sent, and the result popup is filled and shown by
 * postQRScoreSubmissionSuccess.
 */
#include "events/scanner/qr_scanner.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "events/result/task_result_page.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"

namespace {

/// Seconds between two looks at the camera's picture.
constexpr float timerUpdater = 0.5F;

TaskPtr selectedTask() {
    return CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask;
}

} // namespace

void qrCodeScript::handleOpenCam() {
    const QString place = selectedTask() ? selectedTask()->taskLocationDescription : QString();
    rewardText->setText(place.isEmpty() ? "No address provided" : place);
    curTimer = 0;
    qrIdle();
    qrCanvas->setVisible(true);
    // In the editor with this option set, the task counts as scanned without a camera.
    if (Device::get().info().isEditor && EditorSuccessOnClick)
        qrSuccess();
    else
        StartReader();
}

void qrCodeScript::closeCam() {
    StopReader();
    qrIdle();
    qrCanvas->setVisible(false);
}

void qrCodeScript::handleBack() {
    closeCam();
    CGameFSM::S_FSM->ChangeToCelebrityActivity();
}

void qrCodeScript::handleOk() const {
    activityObj->makeScanButtonGreen();
}

void qrCodeScript::Update() {
    if (!isOpen())
        return;
    curTimer += Time::deltaTime();
    if (curTimer < timerUpdater)
        return;
    // Starts the next half second, so the device is not asked in every frame.
    curTimer = 0;
    getDataFromReader(Device::get().codeInView());
}

void qrCodeScript::StartReader() {
    Device::get().setReadingCodes(true);
}

void qrCodeScript::StopReader() {
    Device::get().setReadingCodes(false);
}

void qrCodeScript::getDataFromReader(const QString& text) {
    if (text.isEmpty())
        qrIdle();
    else
        checkQRSuccess(text);
}

void qrCodeScript::checkQRSuccess(const QString& text) {
    // The match is exact, including case and spaces. Without a selected task every text counts as
    // wrong.
    if (selectedTask() && selectedTask()->taskQRCode == text)
        return qrSuccess();
    // Only the first wrong reading starts the colours; otherwise each poll would restart the fade
    // from the current colour and move on to the next one.
    if (!isScanningWrongQR())
        boxImg->InitChangeColor();
    setScanningWrongQR(true);
}

void qrCodeScript::qrIdle() {
    // The cycle has to stop before green is set, or its next update would paint over it.
    boxImg->StopLerp();
    boxImg->imageToChange->setColor(Qt::green);
    setScanningWrongQR(false);
}

void qrCodeScript::qrSuccess() {
    // Hiding the canvas ends the polling, so the same code cannot be submitted again by the next
    // look.
    closeCam();
    // The code page beneath would offer the finished task once more.
    UIManager::S_UIManager->HidePage(UIPage::Generate_QR_Code_Page);
    UIManager::S_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    CGameFSM::S_FSM->sendScoreToGPlay(-1);
}

void qrCodeScript::postQRScoreSubmissionSuccess() {
    // Must precede ShowPage, since the popup picks its entry clip by the panel chosen here.
    activityFeedbackScript::get().activateFeedback(activityFeedbackScript::qrType);
    UIManager::S_UIManager->ShowPage(UIPage::FEEDBACK_PAGE);
}

#include "moc_qr_scanner.cpp"

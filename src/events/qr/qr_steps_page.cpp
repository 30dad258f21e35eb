/*
 * Leads the user through three panels about the selected task and then on to its code. A tap only
 * records the target step and starts the leave clip of the current one; the clip's end event sets
 * stepExit, and OnGameUpdate makes the switch after a short pause. The step after the last stands
 * for the code page, so Next works the same way on every panel. The page hides itself only when
 * its own exit clip is over.
 */
#include "events/qr/qr_steps_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"
#include "events/store/celebrity_manager.h"
#include "events/tasks/task_states.h"

namespace {

constexpr float pauseBetweenSteps = 0.05F;

// Step 2 with "Exit" gives "QR_Task_Notif_Page_Step_2_Exit"; the scene's clips must carry exactly
// these names.
QString stepClip(int step, const char* part) {
    return QStringLiteral("QR_Task_Notif_Page_Step_%1_%2").arg(step).arg(part);
}

void reportClick(int step, const char* kind) {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::STEP_PAGE,
                                        QStringLiteral("Step_%1_%2").arg(step).arg(kind));
}

} // namespace

void CQRNotificationPopupPage::Init() {
    UIPage::Init();
    showStep(1);
    // The first panel goes straight to the end of its entry clip, as the page's own entry brings
    // it in.
    m_StepAnimator->jumpToEnd(stepClip(1, "Entry"));

    const CCelebrityManager& store = *m_GameFSM->m_CelebrityManager;
    // A blank task stands in when none is selected, which empties the four texts instead of
    // leaving those of an earlier task.
    const CTask task = store.CurrentSelectedTask ? *store.CurrentSelectedTask : CTask();
    m_Locationname_step1->setText(task.taskLocationDescription);
    m_task_step1->setText(task.taskStep1Description);
    m_promoter_step2->setText(task.taskStep2Description);
    PromoterAction_step3->setText(task.taskStep3Description);
    if (const auto* pictures = store.builtInPictures(m_GameFSM->m_userprofile->FavID.toInt()))
        FavSprite->setSource(pictures->m_GameEndTexture);
}

void CQRNotificationPopupPage::DeInit() {
    UIPage::DeInit();
    // A leave clip that ended just before the page closed must not switch panels at the next
    // showing.
    stepExit = false;
}

void CQRNotificationPopupPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(QR_TASK_NOTIFICATIONPOPUP_PAGE);
}

void CQRNotificationPopupPage::OnYesClick() {
    reportClick(step_, "nextclick");
    // On step 3 this aims at 4, which OnGameUpdate takes as the way to the code page. A second tap
    // during the leave clip aims at the same step, because step_ changes only in showStep.
    leaveFor(step_ + 1);
}

void CQRNotificationPopupPage::handleOpenTabPanel(int no) {
    // Tabs reach steps 1 to 3 only, so the code page cannot be opened from here. A tap on the
    // current tab is reported but moves nothing.
    if (no < 1 || no > lastStep)
        return;
    reportClick(no, "click");
    if (no != step_)
        leaveFor(no);
}

void CQRNotificationPopupPage::OnNOClick() {
    if (ExitAnimationPlaying)
        return;
    CAnalyticManager::ScreenCancel(CAnalyticManager::STEP_PAGE);
    m_UIManager->GetPagebyID(QR_LIST_PAGE)->m_EntryAnimationName = "QR_List_Page_Entry_Anim_2";
    m_UIManager->ShowPage(QR_LIST_PAGE);
    m_ExitAnimationName = "QR_Task_Notif_Page_Exit";
    PlayExitAnimation();
}

void CQRNotificationPopupPage::stepExitAnimationOver() {
    stepExit = true;
    stepTabAnimTimer = 0;
}

void CQRNotificationPopupPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    if (!Active || ExitAnimationPlaying)
        return;
    if (Input::backPressed() && !taskListIsCovered() && !m_UIManager->isShowingPage(QR_LIST_PAGE))
        return OnNOClick();
    if (!stepExit)
        return;
    // With frames of 0.02 s the timer reads 0.02, 0.04 and 0.06 after three updates, and the
    // fourth makes the switch.
    if (stepTabAnimTimer < pauseBetweenSteps) {
        stepTabAnimTimer += dt;
        return;
    }
    stepExit = false;
    if (nextStep_ > lastStep)
        return openCodePage();
    showStep(nextStep_);
    m_StepAnimator->play(stepClip(step_, "Entry"));
}

void CQRNotificationPopupPage::showStep(int number) {
    step_ = number;
    // Panels count from 0 and steps from 1, so step 1 shows panel 0.
    for (int i = 0; i < m_step_panels.size(); ++i)
        m_step_panels[i]->setVisible(i + 1 == number);
}

void CQRNotificationPopupPage::leaveFor(int number) {
    nextStep_ = number;
    m_StepAnimator->play(stepClip(step_, "Exit"));
}

void CQRNotificationPopupPage::openCodePage() {
    m_GameFSM->ChangeToCelebrityQRCodeActivity();
    m_ExitAnimationName = "QR_Task_Notif_Page_Exit_2";
    PlayExitAnimation();
    // The code page is shown while this page still plays its exit; ExitAnimationOver hides this
    // one afterwards.
    m_UIManager->ShowPage(Generate_QR_Code_Page);
    for (const EUIPageId page : {MAIN_BANNER_PAGE, QR_LIST_PAGE, MENU_PAGE})
        m_UIManager->HidePage(page);
}

#include "moc_qr_steps_page.cpp"

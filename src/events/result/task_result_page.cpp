/*
 * Shows the outcome of a task and returns to the celebrity's activities when it is dismissed.
 * activateFeedback comes before the page is shown: it fills the texts and picks one of two panels,
 * and that choice also decides the clips and who answers the back key. OK, close and back all end
 * in close(), which starts the exit clip; the page and state change only once that clip is over.
 */
#include "events/result/task_result_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "core/text/number_text.h"
#include "engine/input.h"
#include "events/store/celebrity_manager.h"

namespace {

// Both kinds of game result fall to the default and are reported as the same page.
CAnalyticManager::pageIds reportedPage(int type) {
    switch (type) {
    case activityFeedbackScript::qrType:
        return CAnalyticManager::FEEDBACK_QR_PAGE;
    case activityFeedbackScript::checkInType:
        return CAnalyticManager::FEEDBACK_LOCATION_PAGE;
    default:
        return CAnalyticManager::FEEDBACK_GAME_PAGE;
    }
}

} // namespace

activityFeedbackScript& activityFeedbackScript::get() {
    return *UIManager::S_UIManager->GetPagebyID<activityFeedbackScript>(FEEDBACK_PAGE);
}

void activityFeedbackScript::activateFeedback(int type) {
    // Kept for later, as the click, cancel and visit reports derive their page from it.
    setCurType(type);
    const TaskPtr task = m_GameFSM->m_CelebrityManager->CurrentSelectedTask;
    const QString score = twoDecimals(m_GameFSM->game_score);
    switch (type) {
    case qrType:
    case checkInType:
        showGamePanel(false);
        showLines("Congratulations !!",
                  type == qrType ? "QR code  successfully scanned !" : "You have  successfully checked in !",
                  rewardtext);
        // QR and check-in results take the points from cur_taskScore, while the game results below
        // show game_score.
        if (task) {
            rewardEarned->setText(task->taskRewardDescription);
            taskPtsText->setText(QString::number(m_GameFSM->cur_taskScore));
        }
        break;
    case gameOverType:
        showGamePanel(true);
        showLines("GAME OVER", "Your score : " + score, task ? task->taskRewardDescription : QString());
        // The practice note appears only when no tournament is live.
        m_Practicemode_text->setVisible(!m_GameFSM->TournamentIsLive);
        taskPtsText->setText(score);
        break;
    case PoolgameOverType:
        showGamePanel(true);
        showLines({}, "Your score : " + score, {});
        rewardEarned->setText(score);
        break;
    default:
        // An unknown type blanks the three lines and leaves the panel chosen before.
        showLines({}, {}, {});
    }
}

void activityFeedbackScript::showLines(const QString& header, const QString& objective,
                                       const QString& second) const {
    headerText->setText(header);
    objectiveText->setText(objective);
    objectiveText2->setText(second);
}

void activityFeedbackScript::showGamePanel(bool shown) {
    // Remembered beyond this call: the entry and exit clips and holdsBackKey depend on it, so
    // panel and flag must change together.
    gameResult_ = shown;
    gamePlayPanel->setVisible(shown);
    QRAndCheckInPanel->setVisible(!shown);
}

void activityFeedbackScript::Init() {
    UIPage::Init();
    // Leaves the texts alone, because activateFeedback has already written them by the time the
    // page is shown.
    resetparameters();
}

void activityFeedbackScript::resetparameters() const {
    // Used for the mask when Allcolorchange is off, and for all the graphics when it is on but the
    // celebrity is not found. The listed images are recoloured only when it is on.
    QColor Celb_refcolor(43, 13, 62);
    if (m_GameFSM->Allcolorchange) {
        if (const CelebrityPtr celebrity =
                m_GameFSM->m_CelebrityManager->getCelebrity(m_GameFSM->currselectedID))
            Celb_refcolor = celebrity->celebrityColor;
        for (GraphicWidget* image : std::as_const(m_lstofImages))
            image->setColor(Celb_refcolor);
    }
    m_maskimage->setColor(Celb_refcolor);
    qr_okBtn->setInteractable(true);
    gamseplay_okBtn->setInteractable(true);
}

void activityFeedbackScript::PlayEntryAnimation() {
    m_EntryAnimationName =
        gameResult_ ? "Gameplayfeedback_PopUP_Entry_Anim_1" : "QRAndCheckIn_PopUP_Entry_Anim_1";
    UIPage::PlayEntryAnimation();
}

void activityFeedbackScript::OnOkClick() {
    CAnalyticManager::ScreenButtonClick(reportedPage(curType()), "ok_click");
    close();
}

void activityFeedbackScript::handleCloseFeedback() {
    CAnalyticManager::ScreenCancel(reportedPage(curType()));
    close();
}

void activityFeedbackScript::close() {
    CAnalyticManager::ScreenVisit(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE, reportedPage(curType()));
    // Both buttons are locked so that a second tap cannot report and close again during the exit
    // clip. resetparameters unlocks them at the next showing.
    qr_okBtn->setInteractable(false);
    gamseplay_okBtn->setInteractable(false);
    m_ExitAnimationName =
        gameResult_ ? "Gameplayfeedback_PopUP_Exit_Anim_1" : "QRAndCheckIn_PopUP_Exit_Anim_1";
    PlayExitAnimation();
}

void activityFeedbackScript::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    // The popup is hidden before the state changes, and the HUD's home click comes last.
    m_UIManager->HidePage(FEEDBACK_PAGE);
    m_GameFSM->ChangeToCelebrityActivity();
    CMainHUDUIPage::get().OnHomeClick();
}

void activityFeedbackScript::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    // Only game results can hold the key. For a QR result CQRCodeActivity::OnBackKey calls
    // OnOkClick instead, so one press is not handled twice.
    if (Input::backPressed() && m_UIManager->backKeyHolder() == this)
        OnOkClick();
}

#include "moc_task_result_page.cpp"

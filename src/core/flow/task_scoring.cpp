/*
 * Turns a finished task into points, submits them and starts the saving chain. sendScoreToGPlay
 * computes the points and keeps them in cur_taskScore; once the score is accepted,
 * onGooglePlayScoreSuccess passes that value to the profile. Tasks out of the player's reach are
 * compensated through game scores, by amounts that setCompensationAndAdderScoreValues must have
 * set beforehand. Without a selected task, or outside a live tournament on a Google Play build,
 * the result is only shown as practice.
 */
#include "backend/analytics/analytic_manager.h"
#include "backend/game_services/play_games_script.h"
#include "backend/network/network_manager.h"
#include "backend/profile/pending_result.h"
#include "core/flow/result_popup.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/games/mini_game_page.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"

#include <algorithm>

namespace {

using Analytics = CAnalyticManager;

// Points times this give the stored score: 12.5 points become 1250.
constexpr float scoreFactor = 100;
// Marks a QR or check-in task. It is compared exactly, so a game must not report -1 as its score.
constexpr float noGameScore = -1;

// The first task's bonus stands for the whole list; an empty list counts as 0.
float firstBonus(const QList<TaskPtr>& tasks) {
    return tasks.isEmpty() ? 0 : tasks.first()->taskBonusPoints;
}

/// Availability that was never counted earns nothing.
float compensation(int offered, int available, float perTask) {
    // With 5 offered, 2 available and 10 per task the result is 30. With -1 available, or 5 and
    // more, it is 0.
    return available < 0 || available >= offered ? 0 : float(offered - available) * perTask;
}

/// Once the tasks that were in reach are done, a further one gives what the compensation has not paid.
float placeTaskPoints(const CGameFSM& fsm, const CTask& task) {
    const CCelebrityManager& store = *fsm.m_CelebrityManager;
    const CTournamentStartData& start = fsm.m_userprofile->TournamentStartData;
    const auto doneOf = [&](const QList<TaskPtr>& tasks) {
        return std::ranges::count_if(tasks, [&](const TaskPtr& other) {
            return fsm.getTaskStatusFromUserProfile(*other) == CUserCelebrityTaskData::done;
        });
    };
    if (store.GetCelebrityLocationTask(task.taskID)) {
        // With 2 check-in tasks available, a task scored while fewer than 2 are done earns its
        // full bonus; once 2 are done, the next earns the smaller amount. A negative count puts
        // every task beyond reach.
        const bool beyond =
            doneOf(store.m_currentCelebrityLocationTask) >= start.m_numberOfCheckinTasksAvailable;
        return beyond ? fsm.CheckinTaskScoreOnScoreAdding : task.taskBonusPoints;
    }
    // A task that is not among the location tasks is treated as a QR task.
    const bool beyond = doneOf(store.m_currentCelebrityQRTask) >= start.m_numberOfQrTasksAvailable;
    return beyond ? fsm.QRTaskScoreOnScoreAdding : task.taskBonusPoints;
}

/// Truncates toward zero. The points come from the service, and may be anything.
qint64 wholeScore(float score) {
    // Converting a float outside the range of qint64 is undefined, and so is converting NaN, hence
    // the clamp and the zero. 1234.9 gives 1234.
    constexpr float limit = 1e15F;
    return qIsNaN(score) ? 0 : qint64(std::clamp(score, -limit, limit));
}

} // namespace

// Splits each bonus in two: with a multiplier of 40 and a bonus of 50, 20 is paid as compensation
// and 30 remains for a task done beyond reach. Reads the current task lists, so the celebrity must
// be selected first.
void CGameFSM::setCompensationAndAdderScoreValues() {
    const CCelebrityData& document = *m_CelebrityManager->m_CelebrityData;
    const float qr = firstBonus(m_CelebrityManager->m_currentCelebrityQRTask);
    const float checkin = firstBonus(m_CelebrityManager->m_currentCelebrityLocationTask);
    QRTaskScoreCompensationPerTask = document.m_noScanTaskMultiplier / 100 * qr;
    CheckinTaskScoreCompensationPerTask = document.m_noLocationMultiplier / 100 * checkin;
    QRTaskScoreOnScoreAdding = qr - QRTaskScoreCompensationPerTask;
    CheckinTaskScoreOnScoreAdding = checkin - CheckinTaskScoreCompensationPerTask;
}

float CGameFSM::CheckinTaskCompensationAdder() const {
    const CelebrityPtr celebrity = m_CelebrityManager->CurrentSelectedCelebrity;
    // No selected celebrity counts as nothing offered, which gives 0.
    return compensation(celebrity ? celebrity->celebrityCheckinCount : 0,
                        m_userprofile->TournamentStartData.m_numberOfCheckinTasksAvailable,
                        CheckinTaskScoreCompensationPerTask);
}

float CGameFSM::QRTaskCompensationAdder() const {
    const CelebrityPtr celebrity = m_CelebrityManager->CurrentSelectedCelebrity;
    return compensation(celebrity ? celebrity->celebrityQRCount : 0,
                        m_userprofile->TournamentStartData.m_numberOfQrTasksAvailable,
                        QRTaskScoreCompensationPerTask);
}

float CGameFSM::getScoreAdderBasedOnTaskAvailability() const {
    // The check for an empty list also guards the division below.
    if (!m_CelebrityManager->CurrentSelectedTask || ListofTaskID.isEmpty())
        return 0;
    // Spreads the whole compensation evenly over the listed tasks: 30 for check-ins and 20 for QR
    // codes over 5 ids add 10 points to a game score.
    return (CheckinTaskCompensationAdder() + QRTaskCompensationAdder()) / float(ListofTaskID.size());
}

int CGameFSM::getTaskStatusFromUserProfile(const CTask& task) const {
    const CelebrityPtr celebrity = m_CelebrityManager->CurrentSelectedCelebrity;
    const auto* record = celebrity ? m_userprofile->taskRecord(celebrity->celebrityID, task.taskID) : nullptr;
    // 0 stands for no celebrity or no record, so callers need no null check.
    return record ? record->status : 0;
}

void CGameFSM::sendScoreToGPlay(float gameScore) {
    const TaskPtr task = m_CelebrityManager->CurrentSelectedTask;
    const CelebrityPtr celebrity = m_CelebrityManager->CurrentSelectedCelebrity;
    if (!task || !celebrity) {
        TaskCompletedOnTournamentInActive();
        return;
    }
    // A second tap, while the first one's result is on its way.
    if (PendingResult::exists() && PendingResult::latest().taskID == task->taskID &&
        m_userprofile->hasDone(celebrity->celebrityID, task->taskID))
        return;

    // A place task earns points by its position among those done; a game earns its own score plus
    // its share of the compensation.
    const float points = gameScore == noGameScore ? placeTaskPoints(*this, *task)
                                                  : gameScore + getScoreAdderBasedOnTaskAvailability();
    Analytics::TaskCompleted(task->taskID, points);
    // Set before any branch, because onGooglePlayScoreSuccess reads it, possibly within this same
    // call.
    cur_taskScore = wholeScore(points * scoreFactor);
    if (!isGooglePlayBuild) {
        onGooglePlayScoreSuccess();
    } else if (!TournamentIsLive) {
        TaskCompletedOnTournamentInActive();
    } else {
        // The leaderboard takes the celebrity's total. This task's old score is left out, so a
        // repeat replaces it: 12.5 points with 3000 from other tasks submit 4250.
        const float others =
            m_userprofile->GetTaskScoresExceptSpecifiedTask(celebrity->celebrityID, task->taskID);
        CPlayGamesScript::submitScore(celebrity->eventLeaderboardID,
                                      wholeScore(points * scoreFactor + others), CPlayGamesScript::endResult);
        // The editor counts the submission as accepted at once.
        if (Device::get().info().isEditor)
            onGooglePlayScoreSuccess();
    }
}

void CGameFSM::onGooglePlayScoreSuccess() {
    m_userprofile->TaskCompleted(cur_taskScore);
}

void CGameFSM::OnGooglePlayScoreFailure() const {
    m_UIManager->ShowPage(UIPage::SCORE_NOT_POSTED_PAGE);
}

void CGameFSM::TaskCompleted() {
    // This chain saves whatever an earlier one has not, and only this one may settle the pending result.
    abandonEventRequests();
    m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    const TaskPtr task = m_CelebrityManager->CurrentSelectedTask;
    // The reward is requested only for a selected task whose claim has not been answered;
    // otherwise the chain goes straight to saving the score.
    if (task && !PendingResult::claimAnswered())
        StartRoutine(m_NetworkManager->UpdateDRAVReward(task->taskReward.rewardID));
    else
        StartRoutine(m_NetworkManager->saveScore());
}

void CGameFSM::TaskCompletedOnTournamentInActive() const {
    m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    const TaskPtr task = m_CelebrityManager->CurrentSelectedTask;
    if (task && task->taskScore > 0)
        Analytics::GamePracticeTaskCompleted(task->taskID, float(cur_taskScore));
    // Pool has its own popup, for practice without a task as well as for a game task.
    if ((!task || task->taskScore > 0) && MiniGamePage::poolChosen())
        ResultPopup::showPoolResult();
    else
        ResultPopup::show(task.get(), "Practice");
    // With no task selected, another sendScoreToGPlay ends up here again as practice.
    m_CelebrityManager->CurrentSelectedTask = nullptr;
}

void CGameFSM::AddEventsTaskAttemped(int taskID) {
    CLog::Add(" ************** Task ID " + QString::number(taskID));
}

void CGameFSM::handleDebugScoreSubmission() {
    // The counter starts at 1, so successive calls submit 100, 200, 300. It is widened before the
    // multiplication so that the product cannot overflow an int.
    if (const CelebrityPtr celebrity = m_CelebrityManager->CurrentSelectedCelebrity)
        CPlayGamesScript::submitScore(celebrity->eventLeaderboardID, qint64(debug_score_ctr()) * 100,
                                      CPlayGamesScript::endResult);
    setDebugScoreCounter(debug_score_ctr() + 1);
}

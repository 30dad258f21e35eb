/*
 * Handles the end of an event task: asks whether a promoter confirmed it, claims its reward and
 * uploads the event score. An answered claim marks the pending result, starts saveScore and shows
 * the answer in a popup; the score upload, once accepted, starts the profile update. The selected
 * task in the celebrity manager is shared by these steps, and it is cleared when the popup step is
 * done.
 */
#include "backend/network/network_manager.h"

#include "backend/celebrity/event_request.h"
#include "backend/celebrity/promo_replies.h"
#include "backend/network/read_reply.h"
#include "backend/profile/pending_result.h"
#include "core/flow/result_popup.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "events/qr/qr_code_page.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {

// Points and check have to change together, since the check covers the points. celebrityID must be
// set before: player "42", celebrity 7 and 150 points give the text "427150".
void setPoints(CUserScore& score, qint64 points) {
    score.playerScore = points;
    score.sanityCheck = CNetworkManager::Encrypt(
        CNetworkManager::playerId() + QString::number(score.celebrityID) + QString::number(points));
}

CUserScore eventScore(const CGameFSM& fsm) {
    CUserScore score;
    score.celebrityID = fsm.currselectedID;
    score.playerName = fsm.m_userprofile->Name;
    score.avatarID = PrefStore::GetString("GooglePlayID");
    // A pending result names the board it belongs to, which takes precedence over the board of the
    // selected celebrity.
    if (PendingResult::exists())
        score.leaderboardID = PendingResult::leaderboardID();
    else if (const CelebrityPtr celebrity = fsm.m_CelebrityManager->getCelebrity(fsm.currselectedID))
        score.leaderboardID = celebrity->eventLeaderboardID;

    // Without a record for the selected celebrity the points stay 0 and the check stays empty.
    for (const CUserCelebrityFollowerData& record : std::as_const(fsm.m_userprofile->m_celebrityData)) {
        if (record.id == fsm.currselectedID)
            setPoints(score, record.score);
    }
    return score;
}

Future<HttpReply> postEventScore(const CUserScore& score) {
    HttpFields form = CNetworkManager::playerForm();
    form.emplace_back("usc", Json::write(score));
    HttpFields headers;
    // The check travels twice, within the record and as a header. An empty one gets no header.
    if (!score.sanityCheck.isEmpty())
        headers.emplace_back("sanityCheck", score.sanityCheck);
    return CNetworkManager::post(Endpoint::updateDRAVScoreURL, form, headers);
}

/// The id is stored escaped, and a service may echo it either way.
bool isThisPlayer(const QString& userid) {
    const QString stored = CNetworkManager::playerId();
    return !userid.isEmpty() && (userid == stored || userid == QUrl::fromPercentEncoding(stored.toUtf8()));
}

} // namespace

void CNetworkManager::StartTaskCompletionCheck() {
    StartRoutine(TaskCompletionCheck());
}

Routine CNetworkManager::TaskCompletionCheck() {
    m_NetworkCallType = NetworkCallType::SaveProfile;
    bool confirmed = false;
    // This copy of the pointer is kept over the wait, so the answer can be compared with the task
    // that was asked about. Without a selected task no request is made and the page is told of a
    // failure.
    if (const TaskPtr task = m_GameFSM->m_CelebrityManager->CurrentSelectedTask) {
        const auto reply =
            co_await EventRequest(get(Endpoint::m_TaskCompletionUrl.forPlayer().with("tid", task->taskID)));
        if (!reply)
            co_return;
        const auto answer = readReply<PromotorTaskComplete>(*reply);
        // The answer counts only if it has no error, names this player and this task, and the user
        // has not selected another task in the meantime.
        confirmed = answer && answer->error.isEmpty() && isThisPlayer(answer->userid) &&
                    answer->taskid == task->taskID &&
                    task == m_GameFSM->m_CelebrityManager->CurrentSelectedTask;
    }
    m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    auto* page = m_UIManager->GetPagebyID<CGenerateQRCodePage>(UIPage::Generate_QR_Code_Page);
    if (page && confirmed)
        page->OnQRCompletion();
    else if (page)
        page->OnQRFailure();
}

Routine CNetworkManager::UpdateDRAVReward(int rid) {
    m_NetworkCallType = NetworkCallType::UpdateReward;
    // A failed claim goes straight to the no-internet dialog and not through failRequest.
    const auto failure = EventRequest::Failure::WithoutVisit;
    const auto reply = co_await EventRequest(get(Endpoint::updateDRAVReward.with("urd", rid)), failure);
    if (!reply)
        co_return;
    // An answer with neither text is still the service's answer to the claim.
    const auto answer = Json::read<CResponseData>(reply->body);
    if (!answer) {
        EventRequest::fail(failure);
        co_return;
    }
    PendingResult::markClaimAnswered();
    // Started and not awaited, so the popup below does not wait for the score upload.
    StartRoutine(saveScore());
    const QString description = answer->success.isEmpty() ? answer->error : answer->success;
    OnUpdateDRAVRewardComplete(description, description.isEmpty());
}

// While an earlier score save is incomplete this returns at once: the loading cover stays up and
// the task stays selected.
void CNetworkManager::OnUpdateDRAVRewardComplete(const QString& rewardDescription,
                                                 bool noSuccessNorError) const {
    if (m_GameFSM->m_userprofile->lastSaveScoreNotComplete)
        return;
    m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    // A reference to the manager's own pointer, so the assignment at the end clears the selection
    // itself.
    TaskPtr& task = m_GameFSM->m_CelebrityManager->CurrentSelectedTask;
    // Only a task worth no points whose answer had neither text goes without a popup.
    if (task && (task->taskScore > 0 || !noSuccessNorError))
        ResultPopup::show(task.get(), rewardDescription);
    task = nullptr;
}

Routine CNetworkManager::saveScore() {
    m_NetworkCallType = NetworkCallType::saveScore;
    savingScore = true;
    // The record is put together before the wait, so later changes to the profile do not reach
    // this upload.
    const auto saved = co_await EventRequest(postEventScore(eventScore(*m_GameFSM)));
    if (saved)
        StartRoutine(UpdateProfileAfterTaskComplete());
}

// Sends the given points in place of those in the profile, with the check worked out again; board,
// name and celebrity are the same as for a real save.
Routine CNetworkManager::DebugSaveScore(qint64 score) {
    CUserScore record = eventScore(*m_GameFSM);
    setPoints(record, score);
    const auto saved = co_await EventRequest(postEventScore(record));
    if (saved)
        StartRoutine(UpdateProfileAfterTaskComplete());
}

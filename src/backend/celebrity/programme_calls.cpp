/*
 * Loads the celebrity programme, picks the live event and brings the user's profile in line with
 * it. GetCelebrityData stores the document and hands over to continueWithProgramme, which joins,
 * follows, saves or goes straight to the video icons. The task and reward requests each fill in
 * one record and then call back into the game state machine, which decides what to fetch next.
 * Requests go through EventRequest, so an empty result means that the chain has to stop without a
 * further report.
 */
#include "backend/network/network_manager.h"

#include "backend/celebrity/event_request.h"
#include "backend/celebrity/promo_replies.h"
#include "backend/network/read_reply.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {

/// Selects the first live celebrity; null when there is none.
CelebrityPtr selectLiveCelebrity(CGameFSM& fsm, CCelebrityData& document) {
    // The order of the document decides between several live celebrities. When none is live the
    // former selection stays, and the caller checks whether it still exists.
    for (const CelebrityPtr& celebrity : std::as_const(document.m_lstOfCelebrity)) {
        if (document.CheckForEventStarted(celebrity->celebrityID)) {
            fsm.currselectedID = celebrity->celebrityID;
            PrefStore::SetInt("alredyfollowoing_ID", celebrity->celebrityID);
            return celebrity;
        }
    }
    return nullptr;
}

/// Whether any of the celebrity's records was of an earlier event.
bool restartOutdatedRecords(CUserProfile& profile, const CCelebrity& celebrity) {
    bool restarted = false;
    for (CUserCelebrityFollowerData& record : profile.m_celebrityData) {
        // The end time identifies the event: the same celebrity with another end time means that
        // the record belongs to a different event.
        if (record.id == celebrity.celebrityID &&
            record.celebrityEventEndTime != celebrity.celebrityEventEndTime) {
            record.startEvent(celebrity);
            restarted = true;
        }
    }
    return restarted;
}

/// Merges a details reply into its record. False, after reporting the failure, for a reply that is neither.
template <class Record>
bool mergeDetails(Record& record, const HttpReply& reply, const char* notFound) {
    // The marker is a valid answer that there are no details, so the record counts as downloaded
    // and keeps what it has.
    if (isMarker(reply, notFound)) {
        record.m_DataDownloaded = true;
    } else if (const auto details = readReply<Record>(reply)) {
        record.AddData(*details);
    } else {
        EventRequest::fail();
        return false;
    }
    return true;
}

// Returns a list of its own, so an iterator into the caller's copy stays valid whatever happens to
// the celebrity's list. Without a selection the list is empty and a search in it finds nothing.
QList<TaskPtr> currentTasks(const CGameFSM& fsm) {
    const CelebrityPtr celebrity = fsm.m_CelebrityManager->CurrentSelectedCelebrity;
    return celebrity ? celebrity->m_celebrityActiveTaskList : QList<TaskPtr>();
}

} // namespace

Routine CNetworkManager::GetCelebrityData() {
    const auto reply = co_await EventRequest(get(Endpoint::CelebrityDataUrl.forPlayer()));
    if (!reply)
        co_return;
    // An unreadable reply and one that holds a null document both end up as null and take the same
    // way out.
    const auto document = readReply<std::shared_ptr<CCelebrityData>>(*reply).value_or(nullptr);
    if (!document) {
        EventRequest::fail();
        co_return;
    }
    document->makeCelebrityVideoURLs();
    m_GameFSM->m_CelebrityManager->m_CelebrityData = document;

    const CelebrityPtr live = selectLiveCelebrity(*m_GameFSM, *document);
    // Without a live event m_ActiveCelebrity keeps its former value, so m_ActiveTournament has to
    // be tested before it is used.
    if (live)
        m_ActiveCelebrity = live;
    // A live celebrity with the id 0 is selected but does not count as a tournament.
    m_ActiveTournament = live && live->celebrityID != 0;
    m_GameFSM->TournamentIsLive = m_ActiveTournament;

    if (document->m_lstOfCelebrity.isEmpty()) {
        m_GameFSM->ChangeToMainmenuState();
        m_UIManager->ShowPage(UIPage::MAIN_PAGE);
        co_return;
    }
    // Without an event the hub opens in practice mode, and needs somebody to show.
    if (!document->celebrity(m_GameFSM->currselectedID))
        m_GameFSM->currselectedID = document->m_lstOfCelebrity.first()->celebrityID;
    continueWithProgramme();
}

// The order of the cases matters. The first one takes every case without a tournament, so the
// later ones may use m_ActiveCelebrity. For example, with records present, 3 as the last active id
// and 5 live, the old data is put away and the new event joined; with 3 live, followed and its end
// time unchanged, only the icons are fetched.
void CNetworkManager::continueWithProgramme() {
    CUserProfile& profile = *m_GameFSM->m_userprofile;
    m_GameFSM->m_CelebrityManager->AddBannerData();

    // A new user follows by picking a favourite.
    if (!m_ActiveTournament || (profile.m_celebrityData.isEmpty() && !profile.hasFavourite())) {
        getAllCelebrityVideoIcon();
    } else if (!profile.m_celebrityData.isEmpty() &&
               m_ActiveCelebrity->celebrityID != profile.m_LastActiveTournamentID) {
        profile.AddAllDataOfPerviousCelebrityIntoProfile();
        m_GameFSM->joinLiveEvent();
    } else if (!profile.follows(m_ActiveCelebrity->celebrityID)) {
        // Reached by a user who has a favourite but no records yet, or whose last active celebrity
        // is the live one without being followed.
        m_GameFSM->AddCelebrityIntoProfile();
    } else if (restartOutdatedRecords(profile, *m_ActiveCelebrity)) {
        // The test above has already restarted the records, so this saves their new state.
        StartRoutine(saveProfile());
    } else {
        getAllCelebrityVideoIcon();
    }
}

bool CNetworkManager::IsCelebrityInFollowList(int id) const {
    return m_GameFSM->m_userprofile->follows(id);
}

Routine CNetworkManager::UpdateDRAVFollowers(QString cid) {
    m_NetworkCallType = NetworkCallType::UpdateFollower;
    const auto reply = co_await EventRequest(get(Endpoint::updateDRAVFollowers.with("ucd", cid)));
    if (!reply)
        co_return;
    // An unreadable reply becomes a blank answer, and a blank success text counts as a refusal.
    const CResponseData answer = readReply<CResponseData>(*reply).value_or(CResponseData());
    if (answer.success.isEmpty()) {
        CLog::Add(answer.error);
        EventRequest::fail();
    } else if (IsCelebrityInFollowList(cid.toInt())) {
        m_GameFSM->m_userprofile->AddCelebrityFollowerData(cid.toInt());
        StartRoutine(UpdateProfile());
    } else {
        m_GameFSM->GetTaskForCelebrity();
    }
}

Routine CNetworkManager::GetCelebrityTask(int tid) {
    m_NetworkCallType = NetworkCallType::GetCelebrityTask;
    const auto reply = co_await EventRequest(get(Endpoint::m_TaskDataUrl.with("uti", tid)));
    // Read after the wait, because the selection may have changed meanwhile. A task that is no
    // longer in the list is passed over without a report.
    const QList<TaskPtr> tasks = currentTasks(*m_GameFSM);
    const auto task = std::ranges::find(tasks, tid, &CTask::taskID);
    if (reply && task != tasks.end() && mergeDetails(**task, *reply, "Task Not Found."))
        m_GameFSM->GetTaskForCelebrity();
}

Routine CNetworkManager::GetRewardDataForCelebrity(int rid) {
    m_NetworkCallType = NetworkCallType::GetRewardDataForCelebrity;
    const auto reply = co_await EventRequest(get(Endpoint::m_RewardDataUrl.with("urd", rid)));
    if (!reply)
        co_return;
    // Every owner of the reward: the walk would ask for a shared one for ever.
    bool matched = false;
    for (const CelebrityPtr& celebrity :
         std::as_const(m_GameFSM->m_CelebrityManager->m_CelebrityData->m_lstOfCelebrity)) {
        if (celebrity->celebrityRewardID != rid)
            continue;
        // mergeDetails has already reported the failure when it returns false, so leaving is
        // enough.
        if (!mergeDetails(celebrity->celebrityReward, *reply, "Reward Not Found."))
            co_return;
        matched = true;
    }
    // With no owner of this reward nothing was merged, and the walk is not resumed.
    if (matched)
        m_GameFSM->GetRewardDataForCelebrity();
}

Routine CNetworkManager::GetRewardDataForTask(int rid) {
    m_NetworkCallType = NetworkCallType::GetRewardDataForTask;
    const auto reply = co_await EventRequest(get(Endpoint::m_RewardDataUrl.with("urd", rid)));
    // As with the task details, the list is read only once the reply is there.
    const QList<TaskPtr> tasks = currentTasks(*m_GameFSM);
    const auto task = std::ranges::find(tasks, rid, &CTask::taskRewardID);
    if (reply && task != tasks.end() && mergeDetails((*task)->taskReward, *reply, "Reward Not Found."))
        m_GameFSM->GetRewardForTask();
}

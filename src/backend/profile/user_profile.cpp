/*
 * Keeps the user's scores for the followed celebrities' events and folds ended events into
 * lifetime totals. A result enters through TaskCompleted, TaskCompleted_OnRestart or
 * ResendScoreData, and all three go through setUserResultOfTask to credit, which changes existing
 * records only, so the record has to be there first. When an event is renewed,
 * CheckCelebrityTaskTime hands the old record to UpdateNewTaskData, which empties its task list
 * and appends a fresh record. One celebrity can therefore have several records in m_celebrityData.
 * The store and the selected celebrity come from the global state machine, which must exist before
 * either is used.
 */
#include "backend/profile/user_profile.h"

#include "backend/game_services/play_games_script.h"
#include "backend/profile/pending_result.h"
#include "core/fsm/game_fsm.h"
#include "events/store/celebrity_manager.h"

#include <algorithm>

namespace {

CGameFSM& fsm() {
    return *CGameFSM::S_FSM;
}

CCelebrityManager& store() {
    return *fsm().m_CelebrityManager;
}

/// Scores come back from the profile service, so their sum must not be able to overflow.
qint64 plus(qint64 score, qint64 more) {
    // Signed overflow is undefined, whereas unsigned arithmetic wraps: the largest qint64 plus 1
    // becomes the smallest.
    return qint64(quint64(score) + quint64(more));
}

// Adds up the tasks of every record with this id, not just the first. The sum is a float, so above
// 16777216 single points can be lost to rounding.
template <class Test>
float sumOfScores(const CUserProfile& profile, int cid, Test counts) {
    float sum = 0;
    for (const CUserCelebrityFollowerData& record : profile.m_celebrityData) {
        for (const CUserCelebrityTaskData& task : record.m_lstOfTask) {
            if (record.id == cid && counts(task))
                sum += float(task.taskHighestScore);
        }
    }
    return sum;
}

// A taskScore other than zero marks a game task. With a stored best of 300, a game score of 500
// adds 200 to the record and becomes the new best; a later 400 changes nothing. For other tasks
// the record gains the full score each time, while the entry keeps only the latest one.
void credit(CUserCelebrityFollowerData& record, const CTask& task, qint64 score) {
    const bool isGame = task.taskScore != 0;
    if (!isGame)
        record.score = plus(record.score, score);
    for (CUserCelebrityTaskData& entry : record.m_lstOfTask) {
        if (entry.id != task.taskID)
            continue;
        if (!isGame) {
            entry.status = CUserCelebrityTaskData::done;
            entry.taskHighestScore = score;
        } else if (score > entry.taskHighestScore) {
            record.score = plus(record.score, qint64(quint64(score) - quint64(entry.taskHighestScore)));
            entry.taskHighestScore = score;
        }
    }
}

/// The picker's menu can lead to the hub, and so to a task, before anybody has been followed.
void ensureRecord(CUserProfile& profile, int cid) {
    if (profile.follows(cid))
        return;
    // Both callers look the celebrity up first, because an unknown id gets no record here, yet the
    // next line would still note it as the last active one.
    profile.AddCelebrityFollowerData(cid);
    profile.m_LastActiveTournamentID = cid;
}

} // namespace

void CUserCelebrityFollowerData::startEvent(const CCelebrity& celebrity) {
    score = 0;
    // This copy is what CheckCelebrityTaskTime later compares with the store's date to notice a
    // newer event.
    celebrityEventEndTime = celebrity.celebrityEventEndTime;
    m_lstOfTask.clear();
    for (const TaskPtr& task : store().tasksOf(celebrity.celebrityID))
        m_lstOfTask.append({.id = task->taskID, .rewardID = task->taskReward.rewardID});
}

bool CUserProfile::follows(int cid) const {
    return std::ranges::count(m_celebrityData, cid, &CUserCelebrityFollowerData::id) > 0;
}

// The loops run on after a match, so that with several records the newest appended one wins. The
// pointer leads into m_celebrityData and must not be kept across a change to that list.
const CUserCelebrityTaskData* CUserProfile::taskRecord(int cid, int tid) const {
    const CUserCelebrityTaskData* found = nullptr;
    for (const CUserCelebrityFollowerData& record : m_celebrityData) {
        for (const CUserCelebrityTaskData& task : record.m_lstOfTask) {
            if (record.id == cid && task.id == tid)
                found = &task;
        }
    }
    return found;
}

bool CUserProfile::hasDone(int cid, int tid) const {
    const CUserCelebrityTaskData* task = taskRecord(cid, tid);
    return task && task->status == CUserCelebrityTaskData::done;
}

void CUserProfile::AddCelebrityFollowerData(int id) {
    const CelebrityPtr celebrity = store().getCelebrity(id);
    if (!celebrity)
        return;
    // Appending can move the records in memory, so references to other records must not be used
    // after this call.
    CUserCelebrityFollowerData& record = m_celebrityData.emplace_back();
    record.id = id;
    record.eventLeaderboardID = celebrity->eventLeaderboardID;
    record.startEvent(*celebrity);
}

void CUserProfile::TaskCompleted(qint64 score) {
    const CelebrityPtr celebrity = store().getCelebrity(fsm().currselectedID);
    const TaskPtr task = store().CurrentSelectedTask;
    if (!celebrity || !task)
        return;
    lastSaveScoreNotComplete = false;
    // The result is put aside before the profile changes, so that ResendScoreData can find it if
    // the save does not go through.
    PendingResult::store({celebrity->celebrityID, task->taskID, score}, celebrity->eventLeaderboardID);
    // Has to come before the credit, which would otherwise find no record and drop the score.
    ensureRecord(*this, celebrity->celebrityID);
    setUserResultOfTask(celebrity->celebrityID, task->taskID, score);
    fsm().TaskCompleted();
}

// Only credits the score: nothing is put aside for resending, no record is created and the state
// machine is not told.
void CUserProfile::TaskCompleted_OnRestart(qint64 score) {
    if (store().CurrentSelectedTask)
        setUserResultOfTask(fsm().currselectedID, store().CurrentSelectedTask->taskID, score);
}

void CUserProfile::ResendScoreData() {
    const TaskResult pending = PendingResult::latest();
    const CelebrityPtr celebrity = store().getCelebrity(pending.celebrityID);
    // The latest result decides for all of them: if its celebrity is unknown or no longer live,
    // every pending result is discarded.
    lastSaveScoreNotComplete = celebrity && celebrity->m_TournamnetIsLive;
    if (!lastSaveScoreNotComplete) {
        PendingResult::clear();
        fsm().ChangeToCelebrityActivity();
        return;
    }
    ensureRecord(*this, pending.celebrityID);
    // A save may have arrived although its reply did not.
    for (const TaskResult& result : PendingResult::all()) {
        // Stops a QR or check-in result from being added twice. The status of game tasks is not
        // set by credit, so they can pass this test again, but a repeated score adds nothing
        // unless it beats the stored best.
        if (!hasDone(result.celebrityID, result.taskID))
            setUserResultOfTask(result.celebrityID, result.taskID, result.score);
    }
    store().CurrentSelectedTask = store().getCelebrityTask(pending.celebrityID, pending.taskID);
    fsm().TaskCompleted();
}

// An unknown task or a celebrity without a record leaves the profile unchanged.
void CUserProfile::setUserResultOfTask(int cid, int tid, qint64 taskscore) {
    const TaskPtr task = store().getCelebrityTask(cid, tid);
    for (CUserCelebrityFollowerData& record : m_celebrityData) {
        if (task && record.id == cid)
            credit(record, *task, taskscore);
    }
}

void CUserProfile::AddAllDataOfPerviousCelebrityIntoProfile() {
    // Following the new celebrity is left to the caller, so that it happens once.
    for (const CUserCelebrityFollowerData& record : std::exchange(m_celebrityData, {})) {
        // UpdateNewTaskData leaves its old records behind with an empty task list. Their event is
        // already in the totals and must not be counted again.
        if (record.m_lstOfTask.isEmpty())
            continue;
        m_CummulativeScore += float(record.score);
        CPlayGamesScript::instance->getLeaderboardRank(record.eventLeaderboardID,
                                                       CPlayGamesScript::updateProfileOnRankOnNewEvent);
        ++m_TournamentParticipated;
        // A game task is recognised by its score, since credit does not mark it done.
        m_TotalTaskCompleted += int(std::ranges::count_if(record.m_lstOfTask, [](const auto& task) {
            return task.status == CUserCelebrityTaskData::done || task.taskHighestScore > 0;
        }));
    }
    TournamentStartData = {};
}

// A record is rolled over when the store's end date is later than its own, for example 17 May
// against 10 May. A record whose own date cannot be parsed is left alone.
void CUserProfile::CheckCelebrityTaskTime() {
    for (const CelebrityPtr& celebrity : std::as_const(store().m_CelebrityData->m_lstOfCelebrity)) {
        // By index, because a new event appends a record.
        for (qsizetype i = 0, known = m_celebrityData.size(); i < known; ++i) {
            CUserCelebrityFollowerData& record = m_celebrityData[i];
            const QDateTime end = parseEventDate(record.celebrityEventEndTime);
            if (record.id == celebrity->celebrityID && end.isValid() &&
                parseEventDate(celebrity->celebrityEventEndTime) > end)
                UpdateNewTaskData(record, *celebrity);
        }
    }
}

// Moves one ended event into the totals. Task scores of 0, 300 and 50 give two completed tasks,
// 350 points and one tournament; if no task scored, the totals stay as they are.
void CUserProfile::UpdateNewTaskData(CUserCelebrityFollowerData& record, const CCelebrity& celebrity) {
    bool tookPart = false;
    for (const CUserCelebrityTaskData& task : std::exchange(record.m_lstOfTask, {})) {
        if (task.taskHighestScore <= 0)
            continue;
        ++m_TotalTaskCompleted;
        m_CummulativeScore += float(task.taskHighestScore);
        tookPart = true;
    }
    if (tookPart) {
        DataChanged = true;
        CPlayGamesScript::instance->getLeaderboardRank(record.eventLeaderboardID,
                                                       CPlayGamesScript::updateNewTask);
        ++m_TournamentParticipated;
    }
    // Must stay last, because appending can leave the record reference dangling.
    AddCelebrityFollowerData(celebrity.celebrityID);
}

// A smaller rank is better and 0 means none so far: 12 is taken first, 5 then replaces it, and a
// later 8 is ignored.
void CUserProfile::OnRecieveingLeaderboardRank(int rank) {
    if (rank < m_HighestRank || (rank > 0 && m_HighestRank == 0))
        m_HighestRank = rank;
}

// Rebuilds each total from the stored task scores and discards the running sum that credit has
// kept.
void CUserProfile::setUserCelebrityScore() {
    for (CUserCelebrityFollowerData& record : m_celebrityData) {
        record.score = 0;
        for (const CUserCelebrityTaskData& task : std::as_const(record.m_lstOfTask))
            record.score = plus(record.score, task.taskHighestScore);
    }
}

qint64 CUserProfile::getUserCelebrityScore(int cid) const {
    const auto found = std::ranges::find(m_celebrityData, cid, &CUserCelebrityFollowerData::id);
    return found == m_celebrityData.end() ? 0 : found->score;
}

float CUserProfile::GetTaskScoresExceptSpecifiedTask(int cid, int taskID) const {
    return sumOfScores(*this, cid, [&](const CUserCelebrityTaskData& task) { return task.id != taskID; });
}

float CUserProfile::GetTaskScoreForSpecifiedTask(int cid, int taskID) const {
    const CUserCelebrityTaskData* task = taskRecord(cid, taskID);
    return task ? float(task->taskHighestScore) : 0;
}

float CUserProfile::GetCurrentUserScoreForNonGameActivity(int cid) const {
    return sumOfScores(*this, cid, [&](const CUserCelebrityTaskData& entry) {
        const TaskPtr task = store().getCelebrityTask(cid, entry.id);
        // An entry whose task the store does not know is left out of this sum and of the game sum.
        return task && task->taskScore == 0 && entry.status == CUserCelebrityTaskData::done;
    });
}

float CUserProfile::GetCurrentUserScoreForGameActivity(int cid) const {
    return sumOfScores(*this, cid, [&](const CUserCelebrityTaskData& entry) {
        const TaskPtr task = store().getCelebrityTask(cid, entry.id);
        return task && task->taskScore > 0;
    });
}

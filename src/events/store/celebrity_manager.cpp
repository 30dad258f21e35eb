/*
 * Answers questions about the event document by walking its celebrities and their active tasks
 * anew for each call, so most answers follow whatever `m_CelebrityData` holds at that moment. What
 * is kept outside the document is the selection, the banner groups, rebuilt by `AddBannerData`,
 * and the three current task lists, refilled by `setCurrentCelebrityTask`. After a new document is
 * loaded these keep their old content until the same calls are made again. A celebrity has to be
 * selected with `setCurrentCelebrity` before `setCurrentCelebrityTask` will fill the lists.
 */
#include "events/store/celebrity_manager.h"

#include "core/log/colour_log.h"

#include <algorithm>

namespace {

// The search reads `taskID` through each pointer, so the list must hold no null entry.
TaskPtr withID(const QList<TaskPtr>& tasks, int taskID) {
    const auto found = std::ranges::find(tasks, taskID, &CTask::taskID);
    return found == tasks.end() ? nullptr : *found;
}

// The list comes in by value, so removing from it leaves the caller's list alone, and what remains
// keeps its order. `std::invoke` lets the test be a member such as `&CTask::isQR` as well as a
// lambda.
template <class Test>
QList<TaskPtr> only(QList<TaskPtr> tasks, Test test) {
    tasks.removeIf([&](const TaskPtr& task) { return !std::invoke(test, *task); });
    return tasks;
}

} // namespace

void CCelebrityManager::AddBannerData() {
    // Both targets are emptied first, or a second call would add every banner again. The groups
    // must also exist before `setBannerData` runs, since it fills groups but creates none.
    m_HomeBanner = {};
    m_lstofCelebrityBanner.clear();
    for (const CelebrityPtr& celebrity : std::as_const(m_CelebrityData->m_lstOfCelebrity))
        m_lstofCelebrityBanner.append(CCelebrityBanner{celebrity->celebrityID});
    setBannerData();
}

void CCelebrityManager::setBannerData() {
    for (const BannerPtr& banner : std::as_const(m_CelebrityData->m_lstofBanners)) {
        // Id 0 marks a banner of the home page. A banner whose id matches no group is dropped.
        if (banner->celebrityID == 0) {
            m_HomeBanner.AddBannerData(banner);
            continue;
        }
        for (CCelebrityBanner& group : m_lstofCelebrityBanner) {
            if (group.celebrityID == banner->celebrityID)
                group.AddBannerData(banner);
        }
    }
}

void CCelebrityManager::setCurrentCelebrity(int celebrityID) {
    // An unknown id clears the selection instead of keeping the previous one.
    CurrentSelectedCelebrity = getCelebrity(celebrityID);
    if (!CurrentSelectedCelebrity)
        CLog::Add("Celebrity is NULL");
}

void CCelebrityManager::setCurrentCelebrityTask(int celebrityID) {
    CLog::Add("setCurrentCelebrityTask_____ " + QString::number(celebrityID));
    // Without a selection the three lists keep what they held. The selection is only a gate: the
    // tasks themselves are looked up by the id passed in.
    if (!CurrentSelectedCelebrity) {
        CLog::Add("Celebrity is NULL");
        return;
    }
    SetCelebrityQRCodeTask(celebrityID);
    SetCelebrityLocationTask(celebrityID);
    SetCelebrityGameTask(celebrityID);
}

void CCelebrityManager::SetCelebrityQRCodeTask(int celebrityID) {
    m_currentCelebrityQRTask = only(tasksOf(celebrityID), &CTask::isQR);
}

void CCelebrityManager::SetCelebrityLocationTask(int celebrityID) {
    CLog::Add("~~~ ADDING LOCATIONS !!!!!! ~~~~~~ " + QString::number(celebrityID));
    m_currentCelebrityLocationTask = only(tasksOf(celebrityID), &CTask::isCheckin);
}

// Goes by the score, so a task worth 0 is left out. The tests for the three lists are independent,
// and one task can stand in several of them.
void CCelebrityManager::SetCelebrityGameTask(int celebrityID) {
    m_currentCelebrityGameTask =
        only(tasksOf(celebrityID), [](const CTask& task) { return task.taskScore > 0; });
}

// Empties only the task lists; the selection and the banner groups stay.
void CCelebrityManager::Deinit() {
    m_currentCelebrityQRTask.clear();
    m_currentCelebrityLocationTask.clear();
    m_currentCelebrityGameTask.clear();
}

// An unknown id gives an empty list, which makes the counts below 0 and the lookups null.
QList<TaskPtr> CCelebrityManager::tasksOf(int celebrityID) const {
    QList<TaskPtr> tasks;
    for (const CelebrityPtr& celebrity : std::as_const(m_CelebrityData->m_lstOfCelebrity)) {
        if (celebrity->celebrityID == celebrityID)
            tasks += celebrity->m_celebrityActiveTaskList;
    }
    return tasks;
}

TaskPtr CCelebrityManager::getCelebrityTask(int celebrityID, int taskID) const {
    return withID(tasksOf(celebrityID), taskID);
}

// Searches the current list only, unlike `getCelebrityTask`, so it finds nothing before
// `setCurrentCelebrityTask` or after `Deinit`. The next two lookups work the same way.
TaskPtr CCelebrityManager::GetCelebrityGameTask(int taskID) const {
    return withID(m_currentCelebrityGameTask, taskID);
}

TaskPtr CCelebrityManager::GetCelebrityLocationTask(int taskID) const {
    return withID(m_currentCelebrityLocationTask, taskID);
}

TaskPtr CCelebrityManager::GetCelebrityQRTask(int taskID) const {
    return withID(m_currentCelebrityQRTask, taskID);
}

QString CCelebrityManager::getCelebrityIconURL(int celebrityID, int taskID) const {
    const TaskPtr task = getCelebrityTask(celebrityID, taskID);
    return task ? task->taskIcon : QString();
}

QString CCelebrityManager::getCelebrityIconURL(int celebrityID) const {
    const CelebrityPtr celebrity = getCelebrity(celebrityID);
    return celebrity ? celebrity->celebrityIconURL : QString();
}

QString CCelebrityManager::getCelebrityBGURL(int celebrityID) const {
    const CelebrityPtr celebrity = getCelebrity(celebrityID);
    return celebrity ? celebrity->celebrityBGURL : QString();
}

// Looks through the whole document, whichever celebrity is selected.
bool CCelebrityManager::IsTaskID(int taskID) const {
    return std::ranges::any_of(m_CelebrityData->m_lstOfCelebrity, [&](const CelebrityPtr& celebrity) {
        return withID(celebrity->m_celebrityActiveTaskList, taskID) != nullptr;
    });
}

int CCelebrityManager::getCelebrityGameCount(int celebrityID) const {
    return int(only(tasksOf(celebrityID), &CTask::isGame).size());
}

int CCelebrityManager::getCelebrityLocationCount(int celebrityID) const {
    return int(only(tasksOf(celebrityID), [](const CTask& task) { return task.taskLocation != ""; }).size());
}

int CCelebrityManager::getCelebrityQRScanCount(int celebrityID) const {
    return int(only(tasksOf(celebrityID), [](const CTask& task) { return task.taskQRCode != ""; }).size());
}

const EachCelebrityBGTextures* CCelebrityManager::builtInPictures(int celebrityID) const {
    const EachCelebrityBGTextures* found = nullptr;
    // The loop runs on after a match so that a later entry wins: with ids 3, 5, 3, asking for 3
    // gives the third entry.
    for (const EachCelebrityBGTextures* entry : m_listOfCelebrityBGTexture) {
        if (entry->ID == celebrityID)
            found = entry;
    }
    return found;
}

#include "moc_celebrity_manager.cpp"

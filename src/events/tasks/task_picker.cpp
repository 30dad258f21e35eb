/*
 * Deals tasks out to card slots one record at a time. `nearDevice` fixes each task's distance and
 * done flag once, and the two take methods then mark what they hand out, so no record is dealt
 * twice. The marks are never cleared, so a picker is good for one call of `qrSlots` or
 * `checkinSlots`.
 */
#include "events/tasks/task_picker.h"

#include "core/fsm/game_fsm.h"
#include "events/tasks/task_place.h"

namespace {

TaskPtr take(CDistanceWithTask* record) {
    if (!record)
        return nullptr;
    record->alreadyPresentInList = true;
    return record->task;
}

} // namespace

TaskPicker::TaskPicker(QList<CDistanceWithTask> tasks, double reachInKm)
    : distancesWithTask(std::move(tasks)), reachInKm_(reachInKm) {}

TaskPicker TaskPicker::nearDevice(const QList<TaskPtr>& tasks) {
    const CGameFSM& fsm = *CGameFSM::S_FSM;
    const UserCurrentLocation device = CGameFSM::GetUserCurrentLocation();
    QList<CDistanceWithTask> records;
    for (const TaskPtr& task : tasks) {
        const double distance =
            TaskPlace::parse(task->taskLocation).distanceInKm(device.Latitude, device.Longitude);
        records.append(
            {distance, task, fsm.getTaskStatusFromUserProfile(*task) == CUserCelebrityTaskData::done});
    }
    return {records, fsm.DistanceInKMRequiredForTasks};
}

QList<TaskPtr> TaskPicker::qrSlots(int allowed) {
    QList<TaskPtr> order;
    while (const TaskPtr task = takePreviouslyCompleted())
        order.append(task);
    if (order.size() >= allowed) {
        // Growing the list adds null entries: with 5 tasks, 3 of them done and `allowed` 3, the
        // result is 3 tasks and 2 nulls.
        order.resize(distancesWithTask.size());
        return order;
    }
    while (const TaskPtr task = takeNearestOpen())
        order.append(task);
    return order;
}

QList<TaskPtr> TaskPicker::checkinSlots(int count) {
    QList<TaskPtr> order;
    while (order.size() < count) {
        const TaskPtr done = takePreviouslyCompleted();
        // Once both sources run dry, nulls fill the rest, which is also what ends the loop.
        order.append(done ? done : takeNearestOpen());
    }
    return order;
}

// Takes the last match, so done tasks come out in reverse list order.
TaskPtr TaskPicker::takePreviouslyCompleted() {
    CDistanceWithTask* last = nullptr;
    for (CDistanceWithTask& record : distancesWithTask) {
        if (record.done && !record.alreadyPresentInList)
            last = &record;
    }
    return take(last);
}

TaskPtr TaskPicker::takeNearestOpen() {
    CDistanceWithTask* best = nullptr;
    for (CDistanceWithTask& record : distancesWithTask) {
        const bool candidate = !record.done && !record.alreadyPresentInList && record.distance <= reachInKm_;
        // The strict comparison keeps the earlier of two equally distant tasks.
        if (candidate && (!best || record.distance < best->distance))
            best = &record;
    }
    return take(best);
}

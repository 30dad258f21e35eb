#pragma once

#include "events/store/celebrity_data.h"

struct CDistanceWithTask {
    /// From the device, in kilometres.
    double distance = 0;
    TaskPtr task;
    /// The user's profile marks it done.
    bool done = false;
    bool alreadyPresentInList = false;
};

/// Puts tasks in the order of their cards: the done ones, then the open ones in reach, nearest first. A null
/// entry stands for a placeholder card.
class TaskPicker {
public:
    TaskPicker(QList<CDistanceWithTask> tasks, double reachInKm);
    /// For the user, where the device is now.
    static TaskPicker nearDevice(const QList<TaskPtr>& tasks);

    /// Every open task in reach while fewer than `allowed` are done; after that, placeholders for the rest.
    QList<TaskPtr> qrSlots(int allowed);
    /// Exactly `count` slots.
    QList<TaskPtr> checkinSlots(int count);

private:
    TaskPtr takePreviouslyCompleted();
    TaskPtr takeNearestOpen();

    QList<CDistanceWithTask> distancesWithTask;
    double reachInKm_;
};

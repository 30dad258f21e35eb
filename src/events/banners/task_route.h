#pragma once

#include "backend/analytics/analytic_manager.h"

/// The way from an activity tile or a task banner to its task.
struct TaskRoute {
    enum Kind { None = -1, Game = 1, Checkin, QR };

    Kind TypeOfTask = None;
    int TaskID = -1;

    /// Takes the task of the selected celebrity that a banner's link names; a QR or check-in task only while
    /// the event is live. False, and unchanged, when the link names none.
    bool readLink(const QString& link);

    /// What a press on this kind of task writes to the log.
    QString pressLine() const;

    /// Opens the task's list, by way of the permission page if need be, or the game's confirmation.
    void open(CAnalyticManager::pageIds from) const;
};

/// Routing waits for the second frame after a press, so that the page's exit clip has begun.
class SecondFrameTrigger {
public:
    void arm() { triggeranim = true; }
    /// Call once in each frame.
    bool due();

private:
    bool triggeranim = false;
    float acceptTimer = 0;
};

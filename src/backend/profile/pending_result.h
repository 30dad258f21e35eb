#pragma once

#include "platform/json_fields.h"

#include <QList>
#include <QString>

struct TaskResult {
    int celebrityID = 0;
    int taskID = 0;
    qint64 score = 0;
    JSON_FIELDS(celebrityID, taskID, score)

    bool operator==(const TaskResult&) const = default;
};

/// A finished task's result, kept in the preferences until both the event score and the profile are saved.
namespace PendingResult {

bool exists();
void store(const TaskResult& result, const QString& leaderboardID);
TaskResult latest();
/// Oldest first. There are several only when a task was finished before the previous one was saved.
QList<TaskResult> all();
QString leaderboardID();
void clear();

/// The service cannot tell a repeated claim from a new one, so an answered claim is never sent again.
bool claimAnswered();
void markClaimAnswered();

} // namespace PendingResult

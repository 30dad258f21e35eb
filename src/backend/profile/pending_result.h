#pragma once

#include "platform/json_fields.h"

#include <QList>
#include <QString>

struct CUserProfile;

struct TaskResult {
    int celebrityID = 0;
    int taskID = 0;
    qint64 score = 0;
    JSON_FIELDS(celebrityID, taskID, score)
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

/// Clears the results after a profile save. The reply to a save has no defined form, and may be a Wi-Fi
/// portal's, so a receipt for each is kept until a profile read shows the credit.
void settle(const CUserProfile& saved);
/// Credits what the receipts promise and the profile just read lacks.
void checkReceipts(CUserProfile& stored);

/// The service cannot tell a repeated claim from a new one, so an answered claim is never sent again.
bool claimAnswered();
void markClaimAnswered();

} // namespace PendingResult

/*
 * Keeps the results of finished tasks in the preferences, so that they survive a restart until the
 * service holds them. The latest result has plain keys of its own, and earlier ones are in a JSON
 * list. After a profile save, settle turns each result that the profile shows as done into a
 * receipt. The next profile read passes through checkReceipts, which adds any credit that is
 * lacking and keeps that receipt for another round.
 */
#include "backend/profile/pending_result.h"

#include "backend/profile/user_profile.h"
#include "platform/json.h"
#include "platform/pref_store.h"

namespace {

constexpr const char* claimKey = "RewardClaimedForResend";
constexpr const char* earlierKey = "EarlierResultsForResend";
constexpr const char* receiptsKey = "TaskReceipts";

struct Receipt {
    TaskResult result;
    /// Tells the event from the celebrity's next one.
    QString eventEnd;
    JSON_FIELDS(result, eventEnd)
};

template <class Record>
QList<Record> readList(const char* key) {
    // Missing or unreadable text gives an empty list, so callers need no error path.
    return Json::read<QList<Record>>(PrefStore::GetString(key).toUtf8()).value_or(QList<Record>());
}

template <class Record>
void writeList(const char* key, const QList<Record>& records) {
    PrefStore::SetString(key, QString::fromUtf8(Json::write(records)));
}

/// False when the profile has the credit already, or has moved on to another event.
bool redeem(const Receipt& receipt, CUserProfile& profile) {
    bool credited = false;
    for (CUserCelebrityFollowerData& record : profile.m_celebrityData) {
        if (record.id != receipt.result.celebrityID || record.celebrityEventEndTime != receipt.eventEnd)
            continue;
        for (CUserCelebrityTaskData& task : record.m_lstOfTask) {
            // The status test keeps a credit from being added twice: a record score of 100 and a
            // receipt of 50 give 150, and a second pass finds the task done and leaves 150.
            if (task.id == receipt.result.taskID && task.status != CUserCelebrityTaskData::done) {
                task.status = CUserCelebrityTaskData::done;
                task.taskHighestScore = receipt.result.score;
                // Added as unsigned because signed overflow is undefined behaviour; a sum that is
                // too large wraps around instead.
                record.score = qint64(quint64(record.score) + quint64(receipt.result.score));
                credited = true;
            }
        }
    }
    return credited;
}

void write(bool pending, const TaskResult& result, const QList<TaskResult>& earlier) {
    PrefStore::SetInt("ResendScore", pending);
    PrefStore::SetInt("CelebIDForResend", result.celebrityID);
    PrefStore::SetInt("TaskIDForResend", result.taskID);
    PrefStore::SetLong("ScoreForResend", result.score);
    // A newly stored result has had no claim answered yet, so the mark is reset with each write.
    PrefStore::SetInt(claimKey, 0);
    writeList(earlierKey, earlier);
}

} // namespace

bool PendingResult::exists() {
    return PrefStore::GetInt("ResendScore") == 1;
}

void PendingResult::store(const TaskResult& result, const QString& leaderboardID) {
    // all() is evaluated before write replaces the plain keys, so the previous latest result moves
    // to the end of the list. With A pending, storing B gives the list [A] and the latest B;
    // storing C then gives [A, B] and C.
    write(true, result, all());
    PrefStore::SetString("LeaderboardID", leaderboardID);
}

TaskResult PendingResult::latest() {
    return {PrefStore::GetInt("CelebIDForResend"), PrefStore::GetInt("TaskIDForResend"),
            PrefStore::GetLong("ScoreForResend")};
}

QList<TaskResult> PendingResult::all() {
    // Needed because clear leaves -1 in the plain keys, which latest would return as if it were a
    // result.
    if (!exists())
        return {};
    return readList<TaskResult>(earlierKey) << latest();
}

QString PendingResult::leaderboardID() {
    return PrefStore::GetString("LeaderboardID");
}

void PendingResult::clear() {
    write(false, {-1, -1, -1}, {});
}

void PendingResult::settle(const CUserProfile& saved) {
    QList<Receipt> receipts = readList<Receipt>(receiptsKey);
    for (const TaskResult& result : all()) {
        const auto record =
            std::ranges::find(saved.m_celebrityData, result.celebrityID, &CUserCelebrityFollowerData::id);
        // find gives end() for a celebrity without a record, so record may be read only after
        // hasDone has returned true.
        if (saved.hasDone(result.celebrityID, result.taskID))
            receipts += Receipt{result, record->celebrityEventEndTime};
    }
    // Receipts are written before the results are cleared. If the app stops in between, the
    // results are still there to be sent again.
    writeList(receiptsKey, receipts);
    clear();
}

void PendingResult::checkReceipts(CUserProfile& stored) {
    QList<Receipt> unconfirmed;
    for (const Receipt& receipt : readList<Receipt>(receiptsKey)) {
        // True means that the profile just read lacked the credit, so the receipt stays until a
        // later read has it. False drops the receipt.
        if (redeem(receipt, stored))
            unconfirmed += receipt;
    }
    writeList(receiptsKey, unconfirmed);
}

bool PendingResult::claimAnswered() {
    return exists() && PrefStore::GetInt(claimKey) == 1;
}

void PendingResult::markClaimAnswered() {
    PrefStore::SetInt(claimKey, 1);
}

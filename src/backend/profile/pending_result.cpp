#include "backend/profile/pending_result.h"

#include "platform/json.h"
#include "platform/pref_store.h"

namespace {

constexpr const char* claimKey = "RewardClaimedForResend";
constexpr const char* earlierKey = "EarlierResultsForResend";

void write(bool pending, const TaskResult& result, const QList<TaskResult>& earlier) {
    PrefStore::SetInt("ResendScore", pending);
    PrefStore::SetInt("CelebIDForResend", result.celebrityID);
    PrefStore::SetInt("TaskIDForResend", result.taskID);
    PrefStore::SetLong("ScoreForResend", result.score);
    PrefStore::SetInt(claimKey, 0);
    PrefStore::SetString(earlierKey, QString::fromUtf8(Json::write(earlier)));
}

} // namespace

bool PendingResult::exists() {
    return PrefStore::GetInt("ResendScore") == 1;
}

void PendingResult::store(const TaskResult& result, const QString& leaderboardID) {
    write(true, result, all());
    PrefStore::SetString("LeaderboardID", leaderboardID);
}

TaskResult PendingResult::latest() {
    return {PrefStore::GetInt("CelebIDForResend"), PrefStore::GetInt("TaskIDForResend"),
            PrefStore::GetLong("ScoreForResend")};
}

QList<TaskResult> PendingResult::all() {
    if (!exists())
        return {};
    const auto earlier = Json::read<QList<TaskResult>>(PrefStore::GetString(earlierKey).toUtf8());
    return earlier.value_or(QList<TaskResult>()) << latest();
}

QString PendingResult::leaderboardID() {
    return PrefStore::GetString("LeaderboardID");
}

void PendingResult::clear() {
    write(false, {-1, -1, -1}, {});
}

bool PendingResult::claimAnswered() {
    return exists() && PrefStore::GetInt(claimKey) == 1;
}

void PendingResult::markClaimAnswered() {
    PrefStore::SetInt(claimKey, 1);
}

#include "backend/game_services/play_games_script.h"

#include "backend/device/play_services_checker.h"
#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/pref_store.h"

CPlayGamesScript::~CPlayGamesScript() {
    if (instance != this)
        return;
    instance = nullptr;
    googlePlayCurLB.clear();
    hasTriedLoggingInOnce = false;
}

void CPlayGamesScript::Awake() {
    if (instance) {
        destroyObject(this);
        return;
    }
    instance = this;
    PrefStore::SetInt("LOADINAPP", 0);
}

void CPlayGamesScript::OnApplicationFocus(bool focused) {
    if (focused && loggedInOnce)
        attemptingSilentAuth = true;
}

QString CPlayGamesScript::GetMyProfileIcon(bool highRes) const {
    return highRes ? LocalPlayerProfileIconHighRes : LocalPlayerProfileIcon;
}

bool CPlayGamesScript::playServicesInstalled() {
    return PlayServicesChecker::IsPlayServicesAvailable();
}

void CPlayGamesScript::showLeaderboard() {}

void CPlayGamesScript::submitScore(const QString& lbID, qint64 score, OnRecievingScoreSubmit kind) {
    if (Device::get().info().isEditor || !playServicesInstalled())
        return;
    instance->currentActionToDoOnRecievingScoreSubmit = kind;
    Log::line(QStringLiteral("Score %1 for leaderboard %2").arg(score).arg(lbID));
}

void CPlayGamesScript::updateTurbexScore(qint64 /*score*/) {}

void CPlayGamesScript::getLeaderboardRank(const QString& /*lbID*/, OnRecievingLeaderboardRank action) {
    currentQueryStyle = QueryLeaderboardProfileType::rank;
    currentActionToDoOnRecievingRank = action;
}

void CPlayGamesScript::getLeaderboardScore(const QString& /*lbID*/, OnRecievingLeaderboardScore action) {
    currentQueryStyle = QueryLeaderboardProfileType::score;
    currentActionToDoOnRecievingScore = action;
}

QStringList CPlayGamesScript::followedLeaderboards() {
    return {};
}

void CPlayGamesScript::refreshRanks() {
    for (const QString& board : followedLeaderboards())
        getLeaderboardRank(board, rankRefresh);
}

void CPlayGamesScript::getrank_score(int rank, const QString& score) {
    rank_inlist = rank;
    score_inlist = score;
}

#include "moc_play_games_script.cpp"

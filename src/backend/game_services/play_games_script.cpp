/*
 * Keeps the single game-services wrapper and the requests made through it. A request stores its
 * purpose in the instance's fields, and the answer handlers read those fields to decide what
 * follows. Only the rank query for hiddenIDCheck starts a routine that brings an answer back; the
 * other queries just leave their record. Awake sets the shared instance, and submitScore relies on
 * it.
 */
#include "backend/game_services/play_games_script.h"

#include "backend/device/play_services_checker.h"
#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/widgets/picture.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/pref_store.h"

CPlayGamesScript::~CPlayGamesScript() {
    // A duplicate rejected by Awake is destroyed as well, and must not clear the statics that
    // belong to the surviving instance.
    if (instance != this)
        return;
    instance = nullptr;
    googlePlayCurLB.clear();
    hasTriedLoggingInOnce = false;
}

void CPlayGamesScript::Awake() {
    if (instance) {
        // The first instance stays, and a later one removes itself before it touches the stored
        // preference.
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

QString CPlayGamesScript::selectedLeaderboard() {
    const CelebrityPtr celebrity = CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedCelebrity;
    return celebrity ? celebrity->eventLeaderboardID : QString();
}

void CPlayGamesScript::showLeaderboard() {
    Log::line(QStringLiteral("Leaderboard %1, game services %2")
                  .arg(selectedLeaderboard(), playServicesInstalled() ? "available" : "not available"));
}

void CPlayGamesScript::submitScore(const QString& lbID, qint64 score, OnRecievingScoreSubmit kind) {
    // This test must come first: past it, instance is used unchecked, so Awake must have run by
    // then.
    if (Device::get().info().isEditor || !playServicesInstalled())
        return;
    instance->currentActionToDoOnRecievingScoreSubmit = kind;
    Log::line(QStringLiteral("Score %1 for leaderboard %2").arg(score).arg(lbID));
}

void CPlayGamesScript::updateTurbexScore(qint64 score) {
    submitScore(selectedLeaderboard(), score, endResult);
}

void CPlayGamesScript::getLeaderboardRank(const QString& lbID, OnRecievingLeaderboardRank action) {
    // The style separates rank queries from score queries when a failure arrives, and the action
    // picks the follow-up. A new query overwrites both.
    currentQueryStyle = QueryLeaderboardProfileType::rank;
    currentActionToDoOnRecievingRank = action;
    // The leaderboard tab is the one caller that waits for an answer.
    if (action == hiddenIDCheck)
        StartRoutine(awaitRank(lbID));
}

// The id is taken by value because the routine outlives the call that started it.
Routine CPlayGamesScript::awaitRank(QString lbID) {
    // The text that comes back goes to the failure handler whatever it holds, so the waiting tab
    // moves on in either case.
    const QString error = co_await Device::get().queryRank(lbID);
    // A later query has taken this one's place, and must not get its answer.
    if (currentQueryStyle == QueryLeaderboardProfileType::rank &&
        currentActionToDoOnRecievingRank == hiddenIDCheck)
        loadCurrentPlayerLeaderboardScoreFailedEvent(lbID, error);
}

void CPlayGamesScript::getLeaderboardScore(const QString& /*lbID*/, OnRecievingLeaderboardScore action) {
    currentQueryStyle = QueryLeaderboardProfileType::score;
    currentActionToDoOnRecievingScore = action;
}

QStringList CPlayGamesScript::followedLeaderboards() {
    const CGameFSM& fsm = *CGameFSM::S_FSM;
    QStringList boards;
    for (const CelebrityPtr& celebrity :
         std::as_const(fsm.m_CelebrityManager->m_CelebrityData->m_lstOfCelebrity)) {
        // The result follows the order of the document, and the board id comes from the user's
        // record. With celebrities 5 and 7 in the document and records for 7 and 9, only the board
        // of 7 is returned.
        for (const CUserCelebrityFollowerData& record : std::as_const(fsm.m_userprofile->m_celebrityData)) {
            if (record.id == celebrity->celebrityID)
                boards.append(record.eventLeaderboardID);
        }
    }
    return boards;
}

void CPlayGamesScript::refreshRanks() {
    // Once one board is asked for, a hiddenIDCheck still waiting in awaitRank finds its action
    // replaced and drops its answer.
    for (const QString& board : followedLeaderboards())
        getLeaderboardRank(board, rankRefresh);
}

void CPlayGamesScript::getrank_score(int rank, const QString& score) {
    rank_inlist = rank;
    score_inlist = score;
}

// The picture may be destroyed while the download runs; the QPointer then reads null and the bytes
// are dropped. On a failed download the picture keeps what it showed.
Routine CPlayGamesScript::setImg(QString url, QPointer<Picture> image) {
    const HttpReply reply = co_await Device::get().http().getMedia(url);
    if (!reply.ok())
        Log::line(reply.error);
    else if (image)
        image->setTexture(QImage::fromData(reply.body));
}

#include "moc_play_games_script.cpp"

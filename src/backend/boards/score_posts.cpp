/*
 * Uploads the score of a run to the master board, then to the daily board unless the player was on
 * the winner board of an earlier day, and ends with the profile save. Each upload goes through
 * deliver, which does not give up: a failed post waits in failedPosts_ until retryFailedPosts
 * wakes it. The best score also stays in the preferences until a profile shows it, and
 * recoverUnsavedBest sends it again if none does.
 */
#include "backend/network/network_manager.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "platform/json.h"
#include "platform/pref_store.h"

namespace {
/// The token of a run that ended before this launch.
constexpr int earlierLaunch = -1;
/// A best that no profile read has shown yet.
constexpr const char* unconfirmedBestKey = "UnconfirmedBest";
} // namespace

// The form is a function because it is built anew for each attempt. A retry thus carries the
// current board id and player name, while the score stays the one bound at the start.
Routine CNetworkManager::deliver(ServiceUrl url, std::function<HttpFields()> form) {
    // Stays raised while a post waits for its retry, which keeps recoverUnsavedBest from starting
    // a second upload beside it.
    ++postsUnderWay_;
    for (;;) {
        const HttpReply reply = co_await post(url, form());
        if (reply.ok())
            break;
        const Future<bool> retry;
        failedPosts_.append(retry);
        m_UIManager->ShowPage(UIPage::NO_INTERNET_PAGE);
        co_await retry;
    }
    --postsUnderWay_;
    requestSucceeded();
}

bool CNetworkManager::retryFailedPosts() {
    // The list is emptied before anything is woken, because a post that fails again appends a new
    // entry to it.
    const QList<Future<bool>> waiting = std::exchange(failedPosts_, {});
    for (const Future<bool>& retry : waiting)
        retry.resolve(true);
    return !waiting.isEmpty();
}

HttpFields CNetworkManager::boardScoreForm(qint64 score) const {
    CUserScore record;
    record.leaderboardID = m_GameFSM->GameLeaderboardid;
    // celebrityID keeps its default of 0 here. For player "42" and a score of 1500 the text to
    // encrypt is "4201500".
    record.sanityCheck = Encrypt(playerId() + QString::number(record.celebrityID) + QString::number(score));
    record.playerScore = score;
    record.playerName = m_GameFSM->m_EventUserProfile.Name;
    return playerForm() + HttpFields{{"usc", Json::write(record)}};
}

Routine CNetworkManager::SendGameScoreMasterDump(qint64 score, int run) {
    // Stored before the post, so the score outlives an app that ends during it. A lower run
    // changes nothing: with 900 stored, a run of 700 leaves 900.
    PrefStore::SetLong(unconfirmedBestKey, std::max(score, PrefStore::GetLong(unconfirmedBestKey)));
    const std::function<HttpFields()> form = std::bind_front(&CNetworkManager::boardScoreForm, this, score);
    co_await deliver(Endpoint::masterScore, form);
    if (run != earlierLaunch)
        emit masterScorePosted(run);
    CAnalyticManager::AddEvent("Event_Racing_HighScore_Success");
    if (run == earlierLaunch) {
        // It may be days old, so it has no place on today's board.
        StartRoutine(AfterGameSaveEventUserProfile());
    } else if (hasPreviouslyMadeInLeaderboard) {
        CAnalyticManager::AddEvent("Event_Racing_Previous_Winner_Game_Complete");
        StartRoutine(AfterGameSaveEventUserProfile());
    } else {
        CAnalyticManager::AddEvent("Event_Racing_Score_Sent");
        StartRoutine(SendGameScoreTournamentLeaderboard(score));
    }
}

Routine CNetworkManager::SendGameScoreTournamentLeaderboard(qint64 score) {
    const std::function<HttpFields()> form = std::bind_front(&CNetworkManager::boardScoreForm, this, score);
    co_await deliver(Endpoint::dailyScore, form);
    CAnalyticManager::AddEvent("Event_Racing_Score_Post_Success");
    StartRoutine(AfterGameSaveEventUserProfile());
}

// The app may have ended before the profile save, or something other than the service may have answered it.
void CNetworkManager::recoverUnsavedBest() {
    CEventUserProfile& profile = m_GameFSM->m_EventUserProfile;
    // Without a stored value the profile's own best is the default, so the next test is true and
    // there is nothing to send.
    const qint64 best = PrefStore::GetLong(unconfirmedBestKey, profile.best());
    if (best <= profile.best())
        return PrefStore::DeleteKey(unconfirmedBestKey);
    // With 1200 stored and 1000 in the profile, the profile shows 1200 at once, whether or not an
    // upload is started below.
    profile.HighestScore = QString::number(best);
    if (postsUnderWay_ == 0)
        StartRoutine(SendGameScoreMasterDump(best, earlierLaunch));
}

/*
 * Fills a test board with made-up scores and writes raw replies to the log. SendNewScoreTest and
 * newSendScore start each other in turn, one post at a time, until nn reaches the limit; a failed
 * post ends the chain.
 */
#include "backend/network/network_manager.h"

#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/json.h"

namespace {

constexpr const char* testBoardId = "TestLeaderboard";
constexpr int loadTestPosts = 100;

/// No real number begins with three zeros.
QString madeUpPlayer() {
    QString id = "000";
    // Gives ten characters: the three zeros and seven random digits.
    while (id.size() < 10)
        id += QString::number(Random::range(0, 9));
    return id;
}

// The address is taken by value, so it lives in the coroutine while the request is in flight.
Routine logReply(ServiceUrl url) {
    const HttpReply reply = co_await CNetworkManager::get(url);
    Log::line(reply.ok() ? reply.text() : reply.error);
}

} // namespace

void CNetworkManager::SendNewScoreTest() {
    if (nn < loadTestPosts)
        StartRoutine(newSendScore());
}

Routine CNetworkManager::newSendScore() {
    const QString player = madeUpPlayer();
    CUserScore score;
    score.celebrityID = m_GameFSM->currselectedID;
    score.leaderboardID = testBoardId;
    score.playerScore = IsCelebrityInFollowList(m_GameFSM->currselectedID) ? Random::range(10, 200) : 0;
    score.playerName = "Test rider " + QString::number(nn + 1);
    score.sanityCheck =
        Encrypt(player + QString::number(score.celebrityID) + QString::number(score.playerScore));

    HttpFields form = playerForm();
    // Relies on the player id being the first field of playerForm(). It must be the same id that
    // went into sanityCheck above.
    form.first().second = player;
    form.emplace_back("usc", Json::write(score));
    const HttpReply reply = co_await post(Endpoint::testScore, form);
    if (reply.ok()) {
        ++nn;
        SendNewScoreTest();
    }
}

Routine CNetworkManager::Getdatafortesting() {
    return logReply(Endpoint::testBoard.forPlayer().with("uli", testBoardId).with("ull", loadTestPosts));
}

Routine CNetworkManager::GetUserProfileTEST(QString pid, QString gameid) {
    return logReply(Endpoint::m_getUserProfile.forPlayer(pid).with("ugi", gameid));
}

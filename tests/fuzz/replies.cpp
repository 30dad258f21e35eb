/*
 * Runs one input through the readers of server replies. Each record that can be read must also
 * survive being written and read again, and a readable programme is then used as the app would,
 * down to its task distances.
 */
#include "fuzz_target.h"

#include "backend/boards/board_records.h"
#include "backend/celebrity/promo_replies.h"
#include "backend/config/game_data.h"
#include "backend/network/read_reply.h"
#include "backend/profile/event_user_profile.h"
#include "backend/profile/user_profile.h"
#include "events/store/celebrity_data.h"
#include "events/tasks/task_place.h"

namespace {

template <class... Record>
void readAs(const HttpReply& reply) {
    (requireRoundTrip(readReply<Record>(reply)), ...);
}

// Takes a copy because the caller's programme is const.
void use(CCelebrityData programme) {
    programme.makeCelebrityVideoURLs();
    for (const CelebrityPtr& host : std::as_const(programme.m_lstOfCelebrity)) {
        programme.CheckForEventStarted(host->celebrityID);
        // NaN fails this comparison too, so even an unreadable place must give a real distance.
        for (const TaskPtr& task : std::as_const(host->m_celebrityActiveTaskList))
            require(TaskPlace::parse(task->taskLocation).distanceInKm(19, 72) >= 0);
    }
}

} // namespace

void fuzz(const QByteArray& input) {
    const HttpReply reply{{}, input};
    isMarker(reply, "Profile Not Found.");
    readAs<GameData, LeaderboardData, TournamentleaderboardData, CEventUserProfile, CUserProfile,
           CResponseData, PromotorTaskComplete, CTask, CReward>(reply);
    if (const auto programme = readReply<CCelebrityData>(reply))
        use(*programme);
}

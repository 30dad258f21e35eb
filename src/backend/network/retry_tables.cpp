/*
 * Maps the kind of a request to the call that asks for it again. ErrorHappens works on the kind it
 * is given and stops at the attempt limit, while OnNoInternetPopClosed works on the kind recorded
 * in m_NetworkCallType. Each looks in its own switch first and then in repeat, which holds the
 * rows they have in common. Ids come from the selection at the time of the retry, not from the
 * failed call.
 */
#include "backend/network/network_manager.h"

#include "core/fsm/game_fsm.h"
#include "events/store/celebrity_manager.h"

namespace {

using Kind = CNetworkManager::NetworkCallType;

// With nothing selected there is nothing to ask for again, and these give ids that match no record.
CTask selectedTask() {
    const TaskPtr task = CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask;
    return task ? *task : CTask();
}

CCelebrity selectedCelebrity() {
    const CelebrityPtr celebrity = CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedCelebrity;
    return celebrity ? *celebrity : CCelebrity();
}

/// The rows that the two tables share; false for any other kind.
bool repeat(CNetworkManager& client, Kind kind) {
    switch (kind) {
    case Kind::GetUserProfile:
        client.StartRoutine(client.GetUserProfile(CNetworkManager::playerId()));
        break;
    case Kind::SaveProfile:
        client.StartRoutine(client.saveProfile());
        break;
    case Kind::GetCelebrityData:
        client.StartRoutine(client.GetCelebrityData());
        break;
    case Kind::UpdateProfile:
        client.StartRoutine(client.UpdateProfile());
        break;
    case Kind::UpdateReward:
        client.StartRoutine(client.UpdateDRAVReward(selectedTask().taskReward.rewardID));
        break;
    case Kind::UpdateProfileAfterTaskComplete:
        client.StartRoutine(client.UpdateProfileAfterTaskComplete());
        break;
    case Kind::GetFollowingCelebrityTextureBanner:
        // The banner walks return void and not a Routine, so they are called directly instead of
        // going through StartRoutine.
        client.GetBannerForFollowingCelebrity();
        break;
    case Kind::GetCelebrityTextureBanner:
        client.GetCelebrityBanner(selectedCelebrity().celebrityID);
        break;
    case Kind::GetHomepageTextureBanner:
        client.GetHomepageBanner();
        break;
    case Kind::GetCelebrityTask:
        client.StartRoutine(client.GetCelebrityTask(selectedTask().taskID));
        break;
    case Kind::GetOTP_NO:
        client.StartRoutine(client.GenerateOTP(client.LastMobileNumberEntered));
        break;
    default:
        // Tells the caller that nothing was started. ErrorHappens then reads the profile;
        // OnNoInternetPopClosed does nothing more.
        return false;
    }
    return true;
}

} // namespace

void CNetworkManager::ErrorHappens(NetworkCallType kind) {
    // Tests for equality: with a limit of 3, a count of 2 goes on to the switch and a count of 3
    // ends in the dialog.
    if (m_NetworkCallAttempt == attemptLimit)
        return failRequest();
    switch (kind) {
    // These need a row of their own. Under default, repeat would return false for them and the
    // profile would be read instead.
    case Kind::none:
    case Kind::saveScore:
        return;
    case Kind::UpdateFollower:
        return StartRoutine(UpdateDRAVFollowers(QString::number(m_GameFSM->currselectedID)));
    // This row and the next start a whole walk over the icons again, where the dialog's table
    // repeats the one picture of the selected task or celebrity.
    case Kind::GetTaskTextureIcon:
        return GetLiveTaskIconForCurrentCelebrity();
    case Kind::GetCelebrityTexture:
        return getAllCelebrityIcon();
    case Kind::GetRewardDataForCelebrity:
        return m_GameFSM->GetRewardDataForCelebrity();
    case Kind::GetGameData:
        return StartRoutine(GetGameData());
    case Kind::GetTournamentLeaderBoardData:
        return StartRoutine(GetTournamentLeaderBoardData());
    default:
        // A kind without a row, such as GetRewardDataForTask, falls back to reading the profile,
        // which leads through a save to the celebrity data again.
        if (!repeat(*this, kind))
            repeat(*this, Kind::GetUserProfile);
    }
}

void CNetworkManager::OnNoInternetPopClosed() {
    const CCelebrity celebrity = selectedCelebrity();
    switch (m_NetworkCallType) {
    case Kind::UpdateFollower:
        return StartRoutine(UpdateDRAVFollowers(QString::number(celebrity.celebrityID)));
    case Kind::saveScore:
        return StartRoutine(saveScore());
    case Kind::GetTaskTextureIcon:
        return StartRoutine(GetTaskTextureIcon(celebrity.celebrityID, selectedTask().taskID));
    case Kind::GetCelebrityTexture:
        return StartRoutine(GetCelebrityTexture(celebrity.celebrityID));
    case Kind::GetRewardDataForCelebrity:
        return StartRoutine(GetRewardDataForCelebrity(celebrity.celebrityRewardID));
    case Kind::GetRewardDataForTask:
        return StartRoutine(GetRewardDataForTask(selectedTask().taskRewardID));
    default:
        // The result is ignored on purpose of the table: with none, when no request has recorded
        // its kind yet, nothing is started.
        repeat(*this, m_NetworkCallType);
    }
}

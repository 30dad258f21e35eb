/*
 * Reads, creates, saves and deletes the player's record in the event. A read takes over the stored
 * record and moves the game on, or creates a first record when the service has none, or ends in
 * the no-internet dialog. eventProfileRead_ links the read to the save after a run, which is
 * skipped until a stored record has been read.
 */
#include "backend/network/network_manager.h"

#include "backend/network/read_reply.h"
#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "platform/device.h"
#include "platform/pref_store.h"

Routine CNetworkManager::GetUserProfile(QString pid, QString gameid) {
    m_NetworkCallType = NetworkCallType::GetUserProfile;
    m_GameFSM->user_id = pid;
    const HttpReply reply = co_await get(Endpoint::m_getUserProfile.forPlayer(pid).with("ugi", gameid));
    // A missing profile means a new player, not a failure. Without this branch the marker text
    // would fail readReply and end in failRequest.
    if (isMarker(reply, "Profile Not Found.")) {
        m_GameFSM->m_firstTimeUser = true;
        StartRoutine(saveEventUserProfile());
    } else if (const auto profile = readReply<CEventUserProfile>(reply)) {
        m_GameFSM->m_EventUserProfile = *profile;
        eventProfileRead_ = true;
        checkForPresentInDaily();
        recoverUnsavedBest();
        m_GameFSM->ChangeToTouchTostart();
    } else {
        failRequest();
    }
}

HttpFields CNetworkManager::eventProfileForm() const {
    // Must come before Json::write, or the location data would be missing from the text that is
    // sent.
    m_GameFSM->AddLocationDataInUserProfile();
    return playerForm() +
           HttpFields{{"uso", Json::write(m_GameFSM->m_EventUserProfile)}, {"ugi", m_GameFSM->gameid}};
}

Routine CNetworkManager::saveEventUserProfile() {
    m_NetworkCallType = NetworkCallType::SaveProfile;
    // A new record starts with "0" for score and rank and replaces whatever record was in memory.
    m_GameFSM->m_EventUserProfile = {PrefStore::GetString("UserName"), "0", "0"};
    const HttpReply reply = co_await post(Endpoint::saveDRAVProfileURL, eventProfileForm());
    if (reply.ok())
        StartRoutine(GetStartTournamentLeaderBoardData());
    else
        showNoInternet();
}

Routine CNetworkManager::AfterGameSaveEventUserProfile() {
    // A flow that turns normal on resume reaches a run without the profile: saving would wipe the stored
    // best.
    if (!eventProfileRead_)
        co_return;
    m_NetworkCallType = NetworkCallType::SaveProfile;
    // Passed as a function, so each time it is called the form is built from the profile as it
    // stands then.
    const std::function<HttpFields()> form = std::bind_front(&CNetworkManager::eventProfileForm, this);
    co_await deliver(Endpoint::saveDRAVProfileURL, form);
    // While another post is still counted as under way, LAST_SCORE keeps its value.
    if (postsUnderWay_ == 0)
        PrefStore::SetLong("LAST_SCORE", -1);
}

Routine CNetworkManager::DeletePlayerProfile() {
    if (playerId().isEmpty())
        co_return;
    // Leaves just uid; the udi field is dropped.
    const HttpFields form = playerForm().first(1);
    const HttpReply reply = co_await post(Endpoint::deleteDRAVProfileURL, form);
    if (!reply.ok()) {
        Log::line("The profile was not deleted: " + reply.error);
        co_return;
    }
    // Wiped only after the service has accepted the request. The player id is among the
    // preferences, so wiping first would leave nothing to repeat a failed delete with.
    PrefStore::DeleteAll();
    Device::get().quit();
}

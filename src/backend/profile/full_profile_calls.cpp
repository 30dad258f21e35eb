/*
 * Reads the full profile, lays the details entered on this device over it, and saves it back. The
 * save routines first ask maySaveProfile, which starts a read instead when the profile in memory
 * was not read for the current player id. A completed read starts saveProfile, and a successful
 * save loads the celebrity data. The save after a task also settles the pending results.
 */
#include "backend/network/network_manager.h"

#include "app/settings.h"
#include "backend/celebrity/event_request.h"
#include "backend/network/read_reply.h"
#include "backend/profile/pending_result.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"

namespace {

/// What the user has entered on this device is newer than anything stored. The older edit page has keys of
/// its own.
void applyEnteredDetails(CUserProfile& profile) {
    // An empty preference counts as not entered and leaves the field as the service sent it.
    const auto apply = [](QString& field, const char* key) {
        if (const QString entered = PrefStore::GetString(key); !entered.isEmpty())
            field = entered;
    };
    apply(profile.Name, "playername");
    apply(profile.Age, "age");
    apply(profile.city, "city");
    // Both "2" and "Female" give 2, any other text gives 1, and an empty preference keeps the
    // stored value.
    if (const QString gender = PrefStore::GetString("gender"); !gender.isEmpty())
        profile.Gender = gender == "2" || gender == "Female" ? 2 : 1;

    // Applied last, so in the older layout these keys win: with playername "A" and player_name "B"
    // the profile gets "B".
    if (Settings::current().layout != Settings::Layout::Older)
        return;
    apply(profile.Name, "player_name");
    apply(profile.Age, "player_age");
    apply(profile.city, "player_city");
    profile.Gender = PrefStore::GetInt("Gender", profile.Gender);
}

Future<HttpReply> postProfile(const CGameFSM& fsm) {
    fsm.AddLocationDataInUserProfile();
    // The text is written at once, so a change to the profile after this call is not part of the
    // save. Callers set their fields first.
    const HttpFields profile{{"uso", Json::write(*fsm.m_userprofile)}};
    return CNetworkManager::post(Endpoint::saveDRAVProfileURL, CNetworkManager::playerForm() + profile);
}

} // namespace

Routine CNetworkManager::GetUserProfile(QString pid) {
    m_NetworkCallType = NetworkCallType::GetUserProfile;
    m_GameFSM->abandonEventRequests();
    const auto failure = EventRequest::Failure::AtAttemptLimit;
    const auto reply = co_await EventRequest(get(Endpoint::m_getUserProfile.forPlayer(pid)), failure);
    // Without a reply the profile and fullProfileReadFor_ stay as they were.
    if (!reply)
        co_return;

    CUserProfile& profile = *m_GameFSM->m_userprofile;
    if (std::optional<CUserProfile> stored = readReply<CUserProfile>(*reply)) {
        // Away from the lobby the request comes from a profile form, where a favourite may have been chosen.
        if (m_GameFSM->currentKey() != CGameState::MAIN_MENU && profile.hasFavourite())
            stored->FavID = profile.FavID;
        profile = *stored;
        // Comes before the save at the end of this routine, so a credit restored from a receipt is
        // sent to the service with it.
        PendingResult::checkReceipts(profile);
    } else if (!isMarker(*reply, "Profile Not Found.")) {
        // A reply that is neither a record nor the marker is a failure. Treated as a new player,
        // it would lead to a save over a profile that does exist.
        EventRequest::fail(failure);
        co_return;
    } else if (!fullProfileReadFor_.isEmpty() && fullProfileReadFor_ != pid) {
        // The service has no profile for this id and the one in memory was read for another
        // player, so it must not be saved under the new id.
        profile = {};
    }
    applyEnteredDetails(profile);
    profile.lastSaveScoreNotComplete = false;
    // Must be set before saveProfile starts: maySaveProfile compares it with the player id, and a
    // mismatch would start this read over again.
    fullProfileReadFor_ = pid;
    m_NetworkCallAttempt = 0;
    StartRoutine(saveProfile());
}

bool CNetworkManager::maySaveProfile() {
    if (playerId() == fullProfileReadFor_)
        return true;
    // The refused save is not resumed, so callers return at once. The read ends in a saveProfile
    // of its own.
    StartRoutine(GetUserProfile(playerId()));
    return false;
}

Routine CNetworkManager::saveProfile() {
    if (!maySaveProfile())
        co_return;
    m_NetworkCallType = NetworkCallType::SaveProfile;
    const auto saved = co_await EventRequest(postProfile(*m_GameFSM));
    if (saved)
        StartRoutine(GetCelebrityData());
}

Routine CNetworkManager::UpdateProfile(bool alone) {
    if (!maySaveProfile())
        co_return;
    m_NetworkCallType = NetworkCallType::UpdateProfile;
    m_GameFSM->m_userprofile->m_ProfilePictureID = PrefStore::GetString("GooglePlayID");
    const auto saved = co_await EventRequest(postProfile(*m_GameFSM));
    if (!saved || alone)
        co_return;
    // The exchange reads the flag and clears it in one step, so each setting of it leads to the
    // activity page once.
    if (std::exchange(m_GameFSM->doOnceprofileSaveForStartDetection, false)) {
        m_GameFSM->ChangeToCelebrityActivity();
    } else {
        m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
        getAllCelebrityIcon();
    }
}

Routine CNetworkManager::UpdateProfileAfterTaskComplete() {
    if (!maySaveProfile())
        co_return;
    m_NetworkCallType = NetworkCallType::UpdateProfileAfterTaskComplete;
    const auto saved = co_await EventRequest(postProfile(*m_GameFSM));
    if (!saved)
        co_return;
    // Only now does the service hold the credit; until here a restart has to send it again.
    PendingResult::settle(*m_GameFSM->m_userprofile);
    // savingScore stays set in the other branch, where the reload that ends the task's chain is
    // still to come.
    if (std::exchange(m_GameFSM->m_userprofile->lastSaveScoreNotComplete, false)) {
        savingScore = false;
        m_GameFSM->ChangeToCelebrityActivity();
    } else {
        m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
        StartRoutine(GetCelebrityData());
    }
}

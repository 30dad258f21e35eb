/*
 * Reads the promotion configuration and derives from it which screen follows. GetGameData does
 * this at launch: it stores the reply, lets isNormalFlow choose the flow index, and then goes to
 * the touch-to-start screen, registration or the winner board. GetOnResumeDetails repeats the
 * choice when the app comes back, but changes no screen and says nothing on failure.
 */
#include "backend/network/network_manager.h"

#include "backend/network/read_reply.h"
#include "core/fsm/game_fsm.h"
#include "platform/device.h"
#include "platform/pref_store.h"

#include <QRegularExpression>

namespace {

/// Versions are decimal numbers, so 1.9 is above 1.10 and 1.2.3 is none.
std::optional<float> versionOf(const QString& text) {
    // toFloat alone would also take a sign, an exponent or "inf". The pattern admits "2", "2." and
    // ".5", and \z refuses a trailing line break that $ would let through.
    static const QRegularExpression decimal(R"(\A([0-9]+\.?[0-9]*|\.[0-9]+)\z)");
    bool good = false;
    const float version = text.toFloat(&good);
    return good && decimal.match(text).hasMatch() ? std::optional(version) : std::nullopt;
}

/// What is stored belongs to one game; a reply that names no game says nothing about that.
void adoptGame(const QString& gameId) {
    if (gameId.isEmpty())
        return;
    // On a first launch the default equals the new id, so nothing is deleted.
    if (PrefStore::GetString("CurrentGameID", gameId) != gameId)
        PrefStore::DeleteAll();
    PrefStore::SetString("CurrentGameID", gameId);
}

} // namespace

// The result is in index; the return value is true in every case. A forced update outranks an
// upgrade address, which outranks an announcement.
bool CNetworkManager::isNormalFlow(const GameData& data, int& index) {
    const std::optional<float> current = versionOf(Device::get().info().appVersion);
    // An empty optional compares below any number, so an unreadable minimum forces nothing. App
    // 1.2 with a minimum of 1.3 has to update, app 1.3 does not.
    if (current && versionOf(data.m_forceUpdate) > current)
        index = index_ForceUpdate;
    else if (!data.m_UpgradeURL.isEmpty())
        index = index_UpgradeURL;
    else
        index = data.m_CouponEnable == 1 ? index_announcement : index_None;
    return true;
}

Routine CNetworkManager::GetGameData() {
    m_NetworkCallType = NetworkCallType::GetGameData;
    const std::optional<GameData> data = readReply<GameData>(co_await get(Endpoint::gameData));
    if (!data) {
        failAtAttemptLimit(NetworkCallType::GetGameData);
        co_return;
    }
    m_NetworkCallAttempt = 0;
    requestFailed_ = false;
    requestSucceeded();

    m_gameData = *data;
    m_GameFSM->GameLeaderboardid = data->m_LeaderboardID;
    // A reply without a game id keeps the stored one, or the present one if none is stored.
    m_GameFSM->gameid =
        data->m_gameID.isEmpty() ? PrefStore::GetString("CurrentGameID", m_GameFSM->gameid) : data->m_gameID;
    isNormalFlow(m_gameData, current_indexForFlowChange);
    if (current_indexForFlowChange == index_announcement)
        m_ShowAnnouncement = true;

    // A forced update skips the region step, so the stored data is not touched before the app has
    // been updated.
    if (m_GameFSM->IsIndian && current_indexForFlowChange != index_ForceUpdate)
        continueInEventRegion();
    else
        m_GameFSM->ChangeToTouchTostart();
}

void CNetworkManager::continueInEventRegion() {
    // Has to come before the look at PlayerID: a change of game deletes all preferences, and the
    // player then counts as unregistered.
    adoptGame(m_gameData.m_gameID);
    const bool registered = PrefStore::HasKey("PlayerID");
    if (current_indexForFlowChange != index_None) {
        // The device's identifier stands in for a player who has not registered, escaped like any
        // stored id.
        if (!registered)
            PrefStore::SetString("PlayerID", HttpClient::escape(Device::get().info().uniqueIdentifier));
        m_GameFSM->ChangeToTouchTostart();
    } else if (registered) {
        StartRoutine(GetStartTournamentLeaderBoardData());
    } else {
        m_GameFSM->ChangeToRegistration();
    }
}

Routine CNetworkManager::GetOnResumeDetails() {
    const std::optional<GameData> data = readReply<GameData>(co_await get(Endpoint::gameData));
    if (!data)
        co_return;
    // Only the field behind the chosen index is copied below; the rest of m_gameData stays as the
    // launch read it.
    isNormalFlow(*data, current_indexForFlowChange);
    if (current_indexForFlowChange == index_announcement)
        m_gameData.m_CouponEnable = data->m_CouponEnable;
    else if (current_indexForFlowChange == index_ForceUpdate)
        m_gameData.m_forceUpdate = data->m_forceUpdate;
    else if (current_indexForFlowChange == index_UpgradeURL)
        m_gameData.m_UpgradeURL = data->m_UpgradeURL;

    // Runs are posted from now on. Until a launch reads the profile, what this device knows stands in for it.
    if (current_indexForFlowChange == index_None && !eventProfileRead_)
        m_GameFSM->m_EventUserProfile = {PrefStore::GetString("UserName"),
                                         PrefStore::GetString("BestScore", "0"), "0"};
}

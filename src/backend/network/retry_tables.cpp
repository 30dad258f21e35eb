#include "backend/network/network_manager.h"

void CNetworkManager::ErrorHappens(NetworkCallType kind) {
    if (m_NetworkCallAttempt == attemptLimit)
        failRequest();
    else if (kind == NetworkCallType::GetGameData)
        StartRoutine(GetGameData());
    else if (kind == NetworkCallType::GetTournamentLeaderBoardData)
        StartRoutine(GetTournamentLeaderBoardData());
}

void CNetworkManager::OnNoInternetPopClosed() {}

void CNetworkManager::SendNewScoreTest() {}

/*
 * Holds separate steps of the state machine: reading bundled default winners, requesting the user
 * profile, clearing the screen after a game, stopping time for a tutorial and starting the play
 * games script. They set no order among themselves and work mainly through the network manager,
 * the UI manager and the global time scale.
 */
#include "core/fsm/game_fsm.h"

#include "backend/game_services/play_games_script.h"
#include "backend/network/network_manager.h"
#include "core/files/serialized_save.h"
#include "core/scenes/scene_loader.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "platform/pref_store.h"

#include <QFile>

void CGameFSM::saveWinnertournamentdata() {
    QFile resource(":/qt/qml/Marlox/backend/boards/Winnerdata.json");
    resource.open(QIODevice::ReadOnly);
    const std::optional<CWinnerdata> winners = Json::read<CWinnerdata>(resource.readAll());
    // The exception leaves before either store is touched, so the saved copy and the network
    // manager's copy both keep their earlier value.
    if (!winners)
        throw SceneError("the default winners cannot be read");
    SerializedSave::Save("winnerdata", *winners);
    savefile(*winners);
}

void CGameFSM::savefile(const CWinnerdata& winners) {
    m_NetworkManager->tournamentLeaderboardData = winners;
}

void CGameFSM::CheckForuserProfile() {
    StartRoutine(m_NetworkManager->GetUserProfile(CNetworkManager::playerId(), gameid));
}

void CGameFSM::clearScreen() {
    // The transition has closed the event pages and the map already.
    m_UIManager->HidePage(UIPage::EXIT_PAGE);
    m_UIManager->HidePage(UIPage::FORCE_UPDATE_PAGE);
    if (logicScript::isScene_CurrentlyLoaded(curGameSceneToLoad))
        logicScript::unloadGameScene();
    m_commonBG->setVisible(true);
    // aftertouch_to_start_tutorial can leave the scale at 0; without this reset the next screen
    // would start with time stopped.
    Time::setTimeScale(1);
}

void CGameFSM::aftertouch_to_start_tutorial(bool Istouch) {
    Time::setTimeScale(Istouch ? 1 : 0);
}

void CGameFSM::showlb_fortest() const {
    m_NetworkManager->SendNewScoreTest();
}

void CGameFSM::tochecktime() {
    QDateTime sent = QDateTime::fromString(PrefStore::GetString("system_time"), "MM/dd/yyyy HH:mm:ss");
    // The stored text names no zone and is parsed as local time. This relabels the same digits as
    // UTC, without shifting them, to match the clock used below.
    sent.setTimeSpec(Qt::UTC);
    if (sent.secsTo(QDateTime::currentDateTimeUtc()) / 60 % 60 >= 4)
        PrefStore::DeleteKey("system_time");
}

void CGameFSM::GetGooglePlayProfile() {
    CPlayGamesScript::instance->init();
}

import QtQuick
import Marlox

// The main scene. What stands later in this file is drawn on top, and is advanced later in a frame.
Item {
    id: scene

    // Testing mode: videos can be closed at once, and the debug controls show.
    readonly property bool testing: false

    anchors.fill: parent

    CGameFSM {
        id: fsm
        _for_testing: scene.testing
        objectName: "GameFSM"
        _m_lstOfAvatar: [
            ":/assets/pictures/avatars/0.png", ":/assets/pictures/avatars/1.png",
            ":/assets/pictures/avatars/2.png", ":/assets/pictures/avatars/3.png",
            ":/assets/pictures/avatars/4.png", ":/assets/pictures/avatars/5.png"
        ]
        _loading: pages.spinner
        _ListofdummyTaskID: [101, 102]
        _m_commonBG: commonBackground
        _m_NetworkManager: network
        _m_CelebrityManager: celebrities
    }

    CNetworkManager { id: network }

    CLog { _m_CurrentUser: CLog.Lunmer; _m_UserLogColor: CLog.BrightBlue }

    CAnalyticManager {}

    CPlayGamesScript {
        _ProfileName: "Marlox Rider"
        _LocalPlayerProfileIcon: ":/assets/pictures/avatars/0.png"
        _LocalPlayerProfileIconHighRes: ":/assets/pictures/avatars/0.png"
    }
    CelebrityStore { id: celebrities }

    CVideoAdHelper { _PlayStoreGameID: "marlox-racing"; _isTestMode: true }

    CFacebook {}

    CFirebaseHelper {}

    LogicScript { _qrObj: pages.scanner }

    AssetDownloadManager {}

    StateList {}

    Backdrop { id: commonBackground }

    RunnerScene {}

    PageList { id: pages }

    ActionButton {
        objectName: "handleDebugScoreSubmission"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.topBar }
        visible: scene.testing
        text: "POST SCORE : " + fsm.debug_score_ctr * 100
        onClicked: fsm.handleDebugScoreSubmission()
    }
}

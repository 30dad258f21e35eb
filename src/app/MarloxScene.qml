import QtQuick
import Marlox

// The main scene. What stands later in this file is drawn on top, and is advanced later in a frame.
Item {
    anchors.fill: parent

    CGameFSM {
        objectName: "GameFSM"
        _loading: pages.spinner
        _m_commonBG: commonBackground
    }

    CLog { _m_CurrentUser: CLog.Lunmer; _m_UserLogColor: CLog.BrightBlue }

    CAnalyticManager {}

    LogicScript {}

    StateList {}

    Backdrop { id: commonBackground }

    PageList { id: pages }
}

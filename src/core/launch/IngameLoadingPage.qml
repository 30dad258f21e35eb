import QtQuick
import Marlox

CIngameLoading {
    _m_PageId: UIPage.INGAME_LOADING_PAGE

    Scrim {}

    Panel {
        anchors.centerIn: parent
        width: 480
        height: 400
        borderColor: Theme.line

        WaitNotice { anchors.centerIn: parent; text: "Just a moment…" }
    }
}

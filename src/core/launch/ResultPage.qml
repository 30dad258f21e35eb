import QtQuick
import Marlox

CResultPage {
    id: page

    _m_PageId: UIPage.RESULT_PAGE

    Backdrop {}
    TopBar { title: "Results"; backName: "OnBackClick"; onBack: page.OnBackClick() }

    EmptyNotice {
        anchors.centerIn: parent
        icon: "emoji_events"
        title: "No results yet"
        message: "Winners are announced when the event is over."
    }
}

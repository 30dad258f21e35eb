pragma ComponentBehavior: Bound
import QtQuick
import Marlox

CGameSelectionUIPage {
    id: page

    _m_PageId: UIPage.GAME_SELECTION_UI_PAGE
    _m_PageAnimator: animator
    _carousel: cards
    _launchClipName: "Exit"
    _m_listofdummygames: [bike, pool]

    Component { id: bike; GameCard { strip: cards } }
    Component { id: pool; GameCard { strip: cards; pool: true } }

    PageAnimator { id: animator; target: content }
    Backdrop {}

    Item {
        id: content
        anchors { fill: parent; bottomMargin: Theme.tabBar }

        TaskHeading { id: heading; title: "Pick a game"; message: "Games are played with the phone held sideways." }
        CardStrip {
            id: cards
            anchors { top: heading.bottom; topMargin: Theme.medium; bottom: parent.bottom; bottomMargin: Theme.small }
            width: parent.width
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marlox

PreCheckinScript {
    id: page

    _m_PageId: UIPage.MAP_LIST_PAGE
    _m_PageAnimator: animator
    _checkInElementScrollPar: list.column
    _scrollView: list
    _emptyNotice: empty
    _m_lstofImages: [band]
    _checkInElementObj: card

    Component { id: card; CheckinCard { width: list.width } }

    PageAnimator {
        id: animator
        target: content
        // Long enough for the cards to be seen leaving.
        Clip {
            name: "Exit"
            length: 0.35
            Track { target: content; property: "opacity"; values: [1, 0]; begin: 0.2 }
        }
    }
    CheckinManagerScript {
        _preCheckInObj: page
        _checkInElementObj: card
        _checkInElementScrollPar: list.column
    }
    Backdrop {}

    Item {
        id: content
        anchors { fill: parent; bottomMargin: Theme.tabBar }

        Panel { id: band; width: parent.width; height: list.y; radius: 0; color: "transparent" }
        TaskHeading { id: heading; title: "Check in"; message: "Go to one of these places to earn points." }
        TaskListActions { onMenu: page.OnMenuClick(); onClose: page.handleClose() }
        ScrollPanel {
            id: list
            anchors { left: heading.left; right: heading.right; top: heading.bottom; topMargin: Theme.medium; bottom: parent.bottom }
            bottomPadding: Theme.medium
        }
        EmptyNotice {
            id: empty
            anchors.centerIn: list
            icon: "place"
            title: "No check-ins"
            message: "This event has no places to visit."
        }
    }
}

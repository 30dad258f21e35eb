pragma ComponentBehavior: Bound
import QtQuick
import Marlox

PreQrScanScript {
    id: page

    _m_PageId: UIPage.QR_LIST_PAGE
    _m_PageAnimator: animator
    _m_EntryAnimationName: "QR_List_Page_Entry_Anim_1"
    _carousel: strip
    _m_bydefault_comingsoon: comingSoon
    _scrollElementObj: QrTaskCard { width: strip.cardWidth; height: strip.cardHeight }

    PageAnimator {
        id: animator
        target: content
        entryName: "QR_List_Page_Entry_Anim_1"
        Clip {
            name: "QR_List_Page_Entry_Anim_2"
            length: Theme.entryTime
            Track { target: content; property: "opacity"; values: [0, 1] }
        }
    }
    Backdrop {}

    Item {
        id: content
        anchors { fill: parent; bottomMargin: Theme.tabBar }

        TaskHeading { id: heading; title: "QR tasks"; message: "Show your code to a promoter to earn points." }
        TaskListActions { onMenu: page.OnMenuClick(); onClose: page.handleClose() }
        CardStrip {
            id: strip
            anchors { top: heading.bottom; topMargin: Theme.medium; bottom: parent.bottom; bottomMargin: Theme.small }
            width: parent.width
        }
        EmptyNotice {
            id: comingSoon
            anchors.centerIn: strip
            icon: "qr_code_2"
            title: "Coming soon"
            message: "There are no QR tasks near you yet."
        }
    }
}

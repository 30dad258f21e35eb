import QtQuick
import Marlox

CFavouriteCelebrityUIPage {
    id: page

    _m_PageId: UIPage.FAVOURITE_CELEBRITY_PAGE
    _m_PageAnimator: animator
    _Celblist: [first, second, third, fourth, fifth]

    ClipAnimator {
        id: animator

        Clip {
            name: "Entry"
            length: Theme.entryTime
            Track { target: page; property: "opacity"; values: [0, 1] }
        }
        // It waits a moment, so that the pick can be seen.
        Clip {
            name: "Exit"
            length: 0.3 + Theme.exitTime
            Track { target: page; property: "opacity"; values: [1, 0]; begin: 0.3 }
        }
    }
    Backdrop {}

    Grid {
        id: grid

        readonly property real cellWidth: (page.width - 2 * Theme.radius - spacing) / 2
        readonly property real cellHeight: Math.min(1.2 * cellWidth, (page.height - Theme.topBar - Theme.tabBar - 3 * spacing) / 3)

        anchors.centerIn: parent
        columns: 2
        spacing: Theme.medium

        Item {
            width: grid.cellWidth
            height: grid.cellHeight

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: Theme.small

                Label { text: "JOIN THE EVENTS"; font: Theme.overline; color: Theme.gold }
                Label { width: parent.width; text: "Pick your favourite star"; font: Theme.title }
                Label { width: parent.width; text: "Tap the one you want cheering you on."; font: Theme.caption; color: Theme.textMuted }
            }
        }
        FavouriteCard { id: first; _m_CeleID: 1; picker: page; width: grid.cellWidth; height: grid.cellHeight }
        FavouriteCard { id: second; _m_CeleID: 2; picker: page; width: grid.cellWidth; height: grid.cellHeight }
        FavouriteCard { id: third; _m_CeleID: 3; picker: page; width: grid.cellWidth; height: grid.cellHeight }
        FavouriteCard { id: fourth; _m_CeleID: 4; picker: page; width: grid.cellWidth; height: grid.cellHeight }
        FavouriteCard { id: fifth; _m_CeleID: 5; picker: page; width: grid.cellWidth; height: grid.cellHeight }
    }
}

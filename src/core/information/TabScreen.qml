import QtQuick
import Marlox

// The ground of a screen between the HUD's bars: a title, then its children in a scrolling column.
Backdrop {
    default property alias rows: list.rows
    property alias title: heading.text
    readonly property alias list: list

    children: [
        Label { id: heading; x: Theme.margin; y: Theme.topBar + Theme.medium; font: Theme.title },
        ScrollPanel {
            id: list
            anchors {
                fill: parent
                topMargin: Theme.topBar + (heading.text === "" ? 0 : Theme.touch)
                bottomMargin: Theme.tabBar
                leftMargin: Theme.margin
                rightMargin: Theme.margin
            }
            bottomPadding: Theme.medium
        }
    ]
}

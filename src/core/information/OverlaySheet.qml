import QtQuick
import Marlox

// A full page with its own back button, and its children in a scrolling column.
Backdrop {
    id: sheet

    default property alias rows: list.rows
    property alias title: bar.title
    property alias backName: bar.backName

    signal back

    onVisibleChanged: list.offset = 0

    children: [
        TopBar { id: bar; backName: "OnBackClick"; onBack: sheet.back() },
        ScrollPanel {
            id: list
            anchors { fill: parent; topMargin: Theme.topBar; leftMargin: Theme.margin; rightMargin: Theme.margin }
            topPadding: Theme.tiny
            bottomPadding: Theme.large
        }
    ]
}

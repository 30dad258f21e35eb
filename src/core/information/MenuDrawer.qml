import QtQuick
import Marlox

// A sheet that slides in from the left, with its children in a column below a back button.
Item {
    id: drawer

    default property alias rows: list.rows
    property alias title: heading.text
    readonly property alias animator: animator
    readonly property alias backButton: button

    signal back

    anchors.fill: parent

    children: [
        ClipAnimator {
            id: animator
            Clip {
                name: "Entry"
                length: Theme.entryTime
                Track { target: scrim; property: "opacity"; values: [0, 1] }
                Track { target: sheet; property: "x"; values: [-sheet.width, 0] }
            }
            Clip {
                name: "Exit"
                length: Theme.exitTime
                Track { target: scrim; property: "opacity"; values: [1, 0] }
                Track { target: sheet; property: "x"; values: [0, -sheet.width] }
            }
        },
        Scrim { id: scrim; onClicked: if (button.interactable) drawer.back() },
        Item {
            id: sheet
            width: 860
            height: parent.height

            Backdrop {}
            IconButton {
                id: button
                objectName: "OnBackClick"
                x: Theme.medium
                y: (Theme.topBar - height) / 2
                icon: "arrow_back"
                onClicked: drawer.back()
            }
            Label {
                id: heading
                anchors { left: button.right; leftMargin: Theme.small; verticalCenter: button.verticalCenter; verticalCenterOffset: 4 }
                font: Theme.heading
            }
            ScrollPanel { id: list; anchors { fill: parent; topMargin: Theme.topBar } spacing: 0 }
        }
    ]
}

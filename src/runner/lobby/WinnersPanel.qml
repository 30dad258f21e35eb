pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// The winners of earlier days, one day at a time.
Backdrop {
    id: panel

    required property CMainMenuEventUIPage lobby
    readonly property alias days: days
    readonly property alias spinner: spinner
    readonly property alias emptyNotice: emptyNotice
    readonly property alias leftArrow: leftArrow
    readonly property alias rightArrow: rightArrow
    readonly property real dayWidth: 975

    Rectangle {
        anchors { fill: view; margins: -Theme.small; bottomMargin: -radius }
        radius: Theme.radius
        color: Qt.alpha(Theme.night, 0.6)
        border { color: Theme.line; width: 3 }
    }
    Item {
        id: trophy
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBar
        width: 300
        height: 300

        Repeater {
            model: 4

            Rectangle {
                required property int index

                anchors.centerIn: trophy
                width: 300 - 30 * index
                height: width
                radius: width / 2
                color: Qt.alpha(Theme.gold, 0.06)
            }
        }
        Icon { anchors.centerIn: parent; name: "emoji_events"; size: 156; color: Theme.gold }
        Icon { x: -150; y: 70; name: "star"; size: 54; color: Theme.pink; rotation: -18 }
        Icon { x: -260; y: 180; name: "star"; size: 34; color: Theme.cyan; rotation: 12 }
        Icon { x: -80; y: 220; name: "star"; size: 28; color: Theme.gold }
        Icon { x: 380; y: 170; name: "star"; size: 54; color: Theme.cyan; rotation: 20 }
        Icon { x: 350; y: 40; name: "star"; size: 28; color: Theme.gold; rotation: -10 }
        Icon { x: 510; y: 90; name: "star"; size: 36; color: Theme.pink }
    }
    TopBar { title: "Winners"; backName: "OnWinner_backclick"; onBack: panel.lobby.OnWinner_backclick() }

    Item {
        id: view
        anchors { horizontalCenter: parent.horizontalCenter; top: trophy.bottom; topMargin: Theme.huge; bottom: parent.bottom }
        width: panel.dayWidth
        clip: true

        Row { id: days; height: parent.height; onXChanged: turn.play("Turn") }

        IconButton { id: leftArrow; objectName: "onleftarrow"; icon: "chevron_left"; onClicked: panel.lobby.onleftarrow() }
        IconButton {
            id: rightArrow
            objectName: "onrightarrow"
            anchors.right: parent.right
            icon: "chevron_right"
            onClicked: panel.lobby.onrightarrow()
        }
    }
    ClipAnimator {
        id: turn
        Clip { name: "Turn"; length: Theme.entryTime; Track { target: days; property: "opacity"; values: [0.2, 1] } }
    }
    Spinner { id: spinner; anchors.centerIn: view; visible: false }

    EmptyNotice {
        id: emptyNotice
        anchors.centerIn: view
        icon: "hourglass_empty"
        title: "No winners yet"
        message: "Each day's winners appear here once that day is over."
    }
}

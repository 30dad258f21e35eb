import QtQuick
import Marlox

// The jackpot and wallet pages' ground: a title, and two buttons that switch between two bodies.
Item {
    id: sheet

    default property alias content: firstBody.data
    property alias title: top.title
    readonly property alias firstButton: first
    readonly property alias secondButton: second
    readonly property Item firstBody: firstBody
    readonly property Item secondBody: secondBody

    signal back

    anchors.fill: parent

    children: [
        Backdrop {},
        TopBar { id: top; backName: "OnBackClick"; onBack: sheet.back() },
        Row {
            id: buttons
            anchors { top: top.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.small

            ActionButton { id: first; width: 468; secondary: true; textColor: firstBody.visible ? Theme.gold : Theme.text }
            ActionButton { id: second; width: 468; secondary: true; textColor: secondBody.visible ? Theme.gold : Theme.text }
        },
        Column { id: firstBody; anchors { top: buttons.bottom; topMargin: Theme.large } width: parent.width; spacing: Theme.large },
        Item { id: secondBody; anchors.fill: parent; NoStandings {} }
    ]
}

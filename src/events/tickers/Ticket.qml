import QtQuick
import Marlox

UI_InfinityScrollElementScript {
    id: ticket

    readonly property color ink: isInMiddleOfScrollView ? Theme.purple : Theme.textMuted

    _indexText: number
    width: 384
    height: parent.height

    Panel {
        anchors.fill: parent
        color: ticket.isInMiddleOfScrollView ? Theme.gold : Theme.surface
        scale: ticket.isInMiddleOfScrollView ? 1 : 0.9

        Column {
            anchors.centerIn: parent
            spacing: Theme.small

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "confirmation_number"; size: 120; color: ticket.ink }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "DRAW"; font: Theme.overline; color: ticket.ink }
            Label { id: number; anchors.horizontalCenter: parent.horizontalCenter; font: Theme.display; color: ticket.ink }
        }
    }
}

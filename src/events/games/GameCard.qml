import QtQuick
import Marlox

CGameElement {
    id: card

    required property CardStrip strip
    property bool pool: false
    property alias playable: play.visible

    width: strip.cardWidth
    height: strip.cardHeight
    _GameIcon: icon

    CardFace {
        card: card

        Item {
            anchors { fill: parent; margins: Theme.medium }

            Item {
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: details.top; bottomMargin: Theme.medium }

                PoolTable { anchors.fill: parent; visible: card.pool && icon.empty }
                Picture { id: icon; anchors.fill: parent; radius: Theme.smallRadius; source: card.pool ? "" : ":/assets/pictures/night_road.jpg" }
            }
            Column {
                id: details
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                spacing: Theme.tiny

                Label { text: card.pool ? "Pool" : "Bike Race"; font: Theme.title }
                Label {
                    width: parent.width
                    height: implicitHeight + Theme.small
                    text: card.pool ? "Line up the cue and clear the table, one ball at a time." : "Weave through the traffic and climb today's leaderboard."
                    color: Theme.textMuted
                }
                ActionButton {
                    id: play
                    objectName: "OnPlayClick"
                    width: parent.width
                    icon: "play_arrow"
                    text: "PLAY"
                    onClicked: card.OnPlayClick()
                }
            }
        }
    }
}

import QtQuick
import Marlox

// A way out of the lobby: an icon in the tile's colour over its text.
ButtonWidget {
    id: tile

    property alias icon: glyph.name

    height: 180

    Panel {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: tile.pressed ? Theme.raised : Theme.surface
        borderColor: Theme.line
        scale: tile.pressed ? 0.96 : 1

        Column {
            anchors.centerIn: parent
            spacing: Theme.tiny

            Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; color: tile.color }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.text
                font { family: Theme.strong.family; pixelSize: 36; weight: Font.DemiBold }
            }
        }
    }
}

import QtQuick
import Marlox

// An icon on a disc of its own colour.
Rectangle {
    id: disc

    property alias name: glyph.name
    property real size: 156
    property color accent: Theme.gold

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.16)

    Icon { id: glyph; anchors.centerIn: parent; size: disc.size * 0.56; color: disc.accent }
}

import QtQuick
import Marlox

// A word or a count in a small pill.
Panel {
    id: tag

    property alias text: caption.text
    readonly property alias label: caption
    property color ink: Theme.text

    width: caption.width + 2 * Theme.small
    height: 60
    radius: height / 2
    color: Qt.rgba(ink.r, ink.g, ink.b, 0.16)

    Label { id: caption; anchors.centerIn: parent; font: Theme.overline; color: tag.ink }
}

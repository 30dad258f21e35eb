import QtQuick
import Marlox

// A task's picture, with an icon in its place until it has arrived.
Rectangle {
    id: frame

    readonly property alias picture: picture
    property alias icon: glyph.name

    radius: Theme.smallRadius
    color: Theme.raised

    Icon {
        id: glyph
        anchors.centerIn: parent
        visible: picture.empty
        size: Math.min(frame.width, frame.height) / 2
        color: Theme.textFaint
    }
    Picture { id: picture; anchors.fill: parent; radius: frame.radius }
}

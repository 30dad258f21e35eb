import QtQuick
import Marlox

// The look of a banner: a picture to tap.
ButtonWidget {
    readonly property alias picture: picture

    anchors.fill: parent
    scale: pressed ? 0.98 : 1

    Panel { anchors.fill: parent; radius: Theme.smallRadius }
    Picture { id: picture; anchors.fill: parent; radius: Theme.smallRadius }
}

import QtQuick
import Marlox

// A player's round picture in a ring.
Rectangle {
    readonly property alias picture: picture

    width: 240
    height: width
    radius: width / 2
    color: Theme.raised
    border { width: 6; color: Theme.gold }

    Icon { anchors.centerIn: parent; visible: picture.empty; name: "person"; size: parent.width * 0.6; color: Theme.textFaint }
    Picture { id: picture; anchors { fill: parent; margins: 12 } radius: width / 2 }
}

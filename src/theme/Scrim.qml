import QtQuick
import Marlox

// Dims what lies beneath, and takes its touches.
MouseArea {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle { id: shade; anchors.fill: parent; color: Theme.scrim }
}

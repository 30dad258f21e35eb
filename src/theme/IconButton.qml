import QtQuick
import Marlox

ButtonWidget {
    id: button

    property string icon

    color: "#1affffff"
    textColor: Theme.text
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Rectangle {
        anchors { fill: parent; margins: Theme.tiny }
        radius: height / 2
        color: button.color
        opacity: button.interactable ? 1 : 0.4
        scale: button.pressed ? 0.9 : 1

        Icon { anchors.centerIn: parent; name: button.icon; size: 64; color: button.textColor }
    }
}

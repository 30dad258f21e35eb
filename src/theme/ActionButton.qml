import QtQuick
import Marlox

// The gold button; `secondary` gives the outlined one.
ButtonWidget {
    id: button

    property string icon
    property bool secondary: false

    color: secondary ? "#14ffffff" : Theme.gold
    textColor: secondary ? Theme.text : Theme.purple
    implicitWidth: caption.width + 2 * Theme.large
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.pressed ? Qt.darker(button.color, 1.15) : button.color
        border { color: "#4dffffff"; width: button.secondary ? 3 : 0 }
        opacity: button.interactable ? 1 : 0.4
        scale: button.pressed ? 0.97 : 1

        Row {
            id: caption
            anchors.centerIn: parent
            spacing: Theme.small

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.icon !== ""
                name: button.icon
                size: 60
                color: button.textColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: Theme.button
                color: button.textColor
            }
        }
    }
}

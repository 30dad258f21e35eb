import QtQuick
import Marlox

// A button whose page sets its two colours. A gold rim shows that it is ready.
ButtonWidget {
    id: button

    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.color
        border { color: Theme.gold; width: button.interactable ? 6 : 0 }
        scale: button.pressed ? 0.97 : 1

        Label {
            anchors.centerIn: parent
            text: button.text
            font: Theme.button
            color: button.textColor
            style: button.interactable ? Text.Outline : Text.Normal
            styleColor: Theme.night
        }
    }
}

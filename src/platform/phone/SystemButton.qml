import QtQuick
import Marlox.Platform

ButtonWidget {
    id: button

    objectName: text
    implicitWidth: 752
    implicitHeight: 144

    Rectangle { anchors.fill: parent; radius: 36; color: button.pressed ? "#b4c8f0" : "#d7e2f9" }
    SystemText { anchors.centerIn: parent; text: button.text; font.weight: Font.Medium }
}

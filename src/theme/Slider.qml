import QtQuick
import Marlox

ScrollbarWidget {
    id: slider

    color: Theme.gold
    implicitWidth: 600
    implicitHeight: Theme.touch

    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 12; radius: 6; color: Theme.line }
    Rectangle {
        x: slider.value * slider.width - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: 30
        color: slider.color
    }
}

import QtQuick
import Marlox

Item {
    implicitWidth: 860
    implicitHeight: 300
    transform: Matrix4x4 { matrix: Qt.matrix4x4(1, -0.18, 0, 27, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "MARLOX"
        font { family: Theme.display.family; pixelSize: 200; weight: Font.Black }
    }
    Rectangle {
        id: band
        x: 330
        y: 190
        width: 490
        height: 104
        radius: 10
        color: Theme.gold

        Label {
            anchors { centerIn: parent; verticalCenterOffset: 8; horizontalCenterOffset: 6 }
            text: "RACING"
            color: Theme.purple
            font { family: Theme.display.family; pixelSize: 96; weight: Font.ExtraBold; letterSpacing: 12 }
        }
    }
    Column {
        anchors { right: band.left; rightMargin: Theme.small; verticalCenter: band.verticalCenter }
        spacing: 22

        Rectangle { anchors.right: parent.right; width: 260; height: 20; radius: 10; color: Theme.gold }
        Rectangle { anchors.right: parent.right; width: 180; height: 20; radius: 10; color: Theme.pink }
        Rectangle { anchors.right: parent.right; width: 110; height: 20; radius: 10; color: Theme.cyan }
    }
}

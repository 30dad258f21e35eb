import QtQuick
import Marlox.Platform

// The simulated advert service's one advert, for an invented tea.
MouseArea {
    id: advert

    required property SimulatedAdverts service

    anchors.fill: parent
    visible: service.placement !== ""
    onVisibleChanged: visible ? forceActiveFocus() : focus = false
    Keys.onEscapePressed: advert.service.close()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0d5c56" }
            GradientStop { position: 1; color: "#06282b" }
        }
    }
    Rectangle { width: parent.width * advert.service.progress; height: 12; color: "#ffc46b" }
    SystemText { x: 48; y: 56; text: "Advertisement"; color: "#9cc9c4"; font.pixelSize: 34 }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -80 }
        spacing: 24

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 360
            radius: 180
            color: "#ffc46b"

            SystemText {
                objectName: "icon"
                anchors.centerIn: parent
                text: "local_cafe"
                color: "#06282b"
                font { family: "Material Icons"; pixelSize: 220 }
            }
        }
        SystemText { width: 900; topPadding: 24; text: "Pit Stop Chai"; color: "white"; font { pixelSize: 112; weight: Font.ExtraBold } }
        SystemText { width: 900; text: "Even the fastest rider stops for it."; color: "#cfe9e5" }
    }
    SystemButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        width: 480
        text: "Close"
        onClicked: advert.service.close()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marlox

ButtonWidget {
    id: button

    readonly property alias glow: glow

    height: 168

    Item {
        id: glow
        anchors.fill: parent

        Repeater {
            model: 8

            Rectangle {
                required property int index

                anchors { fill: glow; margins: -3 * (index + 1) }
                radius: height / 2
                color: Qt.alpha(Theme.gold, 0.045)
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        scale: button.pressed ? 0.97 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.25) }
            GradientStop { position: 1; color: Qt.tint(Theme.gold, Qt.alpha(Theme.pink, 0.2)) }
        }

        Row {
            anchors { centerIn: parent; horizontalCenterOffset: -Theme.tiny }

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; size: 108; color: Theme.purple }
            Label {
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 8 }
                text: "PLAY"
                color: Theme.purple
                font { family: Theme.display.family; pixelSize: 92; weight: Font.ExtraBold; letterSpacing: 8 }
            }
        }
    }
}

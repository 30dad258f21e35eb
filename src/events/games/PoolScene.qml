import QtQuick
import Marlox

PoolSceneNotice {
    id: scene

    anchors.fill: parent

    Backdrop {}
    Row {
        anchors.centerIn: parent
        spacing: Theme.huge

        PoolTable { anchors.verticalCenter: parent.verticalCenter; width: 840; height: 540 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 720
            spacing: Theme.small

            Label { text: "Table closed"; font: Theme.title }
            Label {
                width: parent.width
                height: implicitHeight + Theme.medium
                text: "The pool game is not included in this app."
                color: Theme.textMuted
            }
            ActionButton { objectName: "OnBackClick"; icon: "arrow_back"; text: "BACK TO GAMES"; onClicked: scene.OnBackClick() }
        }
    }
}

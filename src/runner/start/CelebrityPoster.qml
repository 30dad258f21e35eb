import QtQuick
import Marlox

// The ground of the screens before a game task's run: a picture that fades out towards the controls.
Backdrop {
    id: poster

    readonly property alias picture: picture

    signal backClicked

    Picture {
        id: picture
        anchors { top: parent.top; bottom: parent.bottom }
        width: parent.width - 760
        source: ":/assets/pictures/night_road.jpg"
    }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1060
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#002b0d3e" }
            GradientStop { position: 0.27; color: Theme.purple }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    IconButton {
        objectName: "leaveForGameSelection"
        x: Theme.small
        y: Theme.small
        icon: "arrow_back"
        color: Theme.scrim
        onClicked: poster.backClicked()
    }
}

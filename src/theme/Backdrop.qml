import QtQuick
import Marlox

// The ground of a full page. It takes the touches, so that nothing beneath it does.
MouseArea {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#3d1259" }
            GradientStop { position: 0.45; color: Theme.purple }
            GradientStop { position: 1; color: Theme.night }
        }
    }
}

import QtQuick
import Marlox

// The poster behind the start-up pages.
Backdrop {
    Image {
        anchors.fill: parent
        source: "qrc:/assets/pictures/night_road.jpg"
        fillMode: Image.PreserveAspectCrop
    }
}

import QtQuick
import Marlox

// The poster behind the start-up pages.
Backdrop {
    Image {
        anchors.fill: parent
        source: "qrc:/assets/pictures/night_road.jpg"
        sourceSize { width: Window.width; height: Window.height }
        fillMode: Image.PreserveAspectCrop
    }
}

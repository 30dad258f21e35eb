import QtQuick
import Marlox

// A Material icon, by its name.
GraphicWidget {
    id: icon

    property string name
    property real size: 72

    color: Theme.text
    implicitWidth: size
    implicitHeight: size

    Text {
        objectName: "icon"
        anchors.centerIn: parent
        text: icon.name
        color: icon.color
        font { family: "Material Icons"; pixelSize: icon.size }
        textFormat: Text.PlainText
    }
}

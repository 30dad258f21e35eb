import QtQuick
import Marlox

// A rounded surface; with a fillAmount below 1 it is a bar that fills from the left.
ImageWidget {
    id: panel

    property real radius: Theme.radius
    property color borderColor: "transparent"
    property real borderWidth: 3

    color: Theme.surface

    Rectangle {
        width: panel.width * Math.max(0, Math.min(1, panel.fillAmount))
        height: panel.height
        radius: panel.radius
        color: panel.color
        border { color: panel.borderColor; width: panel.borderColor.a > 0 ? panel.borderWidth : 0 }
    }
}

import QtQuick
import Marlox

HudPlate {
    id: meter

    required property Wheelie wheelie
    readonly property real unit: 3

    width: 136 * unit + 48
    height: 30 * unit

    Rectangle { anchors.centerIn: parent; width: 136 * meter.unit; height: 30; color: Theme.danger }
    Rectangle { anchors.centerIn: parent; width: meter.wheelie.greenObjCurrentWidth * meter.unit; height: 30; color: Theme.success }
    Rectangle {
        anchors { centerIn: parent; horizontalCenterOffset: meter.wheelie.markerX * meter.unit }
        width: 14
        height: 62
        radius: 7
    }
}

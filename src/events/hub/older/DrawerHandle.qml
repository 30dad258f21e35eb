import QtQuick
import Marlox

EventDrawer {
    id: drawer

    property alias title: name.text
    property alias openName: up.objectName
    property alias closeName: down.objectName
    readonly property bool open: down.visible

    signal opening
    signal closing

    _image: ground
    _name: name
    _onbutt: up
    _bhackbutt: down
    height: Theme.touch

    Panel { id: ground; anchors { fill: parent; margins: Theme.small } radius: height / 2; borderColor: Theme.line }
    Label { id: name; x: Theme.large; anchors.verticalCenter: parent.verticalCenter; font: Theme.overline }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.radius; verticalCenter: parent.verticalCenter }
        name: drawer.open ? "expand_more" : "expand_less"
        color: drawer.open ? down.color : up.color
    }
    ButtonWidget { id: up; anchors.fill: parent; onClicked: drawer.opening() }
    ButtonWidget { id: down; anchors.fill: parent; visible: false; onClicked: drawer.closing() }
}

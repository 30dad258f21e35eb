import QtQuick
import Marlox

// A named value between a minus and a plus button, which both bear the handler's name.
Item {
    id: stepper

    property string handler
    property alias title: title.text
    readonly property alias value: value

    signal lowered
    signal raised

    implicitWidth: 840
    implicitHeight: Theme.touch

    Label { id: title; anchors { left: parent.left; right: minus.left; verticalCenter: parent.verticalCenter } font: Theme.caption; color: Theme.textMuted }
    IconButton { id: minus; objectName: stepper.handler; anchors.right: value.left; icon: "remove"; onClicked: stepper.lowered() }
    Label {
        id: value
        anchors { right: plus.left; verticalCenter: parent.verticalCenter }
        width: 132
        font: Theme.strong
        horizontalAlignment: Text.AlignHCenter
    }
    IconButton { id: plus; objectName: stepper.handler; anchors.right: parent.right; icon: "add"; onClicked: stepper.raised() }
}

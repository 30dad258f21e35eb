import QtQuick
import Marlox

ActivityButtonScript {
    id: button

    objectName: "OnTaskClick"
    _tickObj: tick
    _curAnim: animator
    anchors { right: parent.right; rightMargin: Theme.small; verticalCenter: parent.verticalCenter }
    width: 240
    height: Theme.touch

    ClipAnimator {
        id: animator
        Clip { name: "activityBtnTurnGreen"; length: 0.3; Track { target: green; property: "opacity"; values: [0, 1] } }
    }
    Rectangle {
        anchors { fill: parent; topMargin: Theme.small; bottomMargin: Theme.small }
        radius: height / 2
        color: Theme.gold
        scale: button.pressed ? 0.95 : 1

        Rectangle { id: green; anchors.fill: parent; radius: height / 2; color: Theme.success; opacity: 0 }
        Label { anchors.centerIn: parent; text: button.text; font: Theme.strong; color: Theme.purple }
    }
    Rectangle {
        id: tick
        x: parent.width - width
        width: 56
        height: 56
        radius: 28
        color: Theme.success
        visible: false

        Icon { anchors.centerIn: parent; name: "check"; size: 44; color: Theme.night }
    }
}

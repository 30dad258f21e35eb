import QtQuick
import Marlox.Platform

Rectangle {
    id: toast

    required property SimulatedPhone phone
    readonly property string message: phone.toast

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 240 }
    width: line.width + 96
    height: line.height + 56
    radius: 48
    color: "#f2f4f4f7"
    visible: message !== ""
    onMessageChanged: life.play("Life")

    SystemText {
        id: line
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 860)
        text: toast.message
        font.pixelSize: 36
    }
    ClipAnimator {
        id: life
        unscaled: true
        Clip { name: "Life"; length: 2.5; ClipEvent { onFired: toast.phone.toast = "" } }
    }
}

import QtQuick
import Marlox.Platform

SystemSheet {
    id: prompt

    required property SimulatedPhone phone
    readonly property bool camera: phone.askedPermission.endsWith("CAMERA")

    visible: phone.askedPermission !== ""
    onDismissed: phone.answerPermission(false)

    SystemText {
        objectName: "icon"
        width: parent.width
        text: prompt.camera ? "photo_camera" : "location_on"
        color: "#3a62b8"
        font { family: "Material Icons"; pixelSize: 96 }
    }
    SystemText {
        width: parent.width
        bottomPadding: 24
        text: prompt.camera ? "Allow this app to take pictures?" : "Allow this app to access this device's location?"
    }
    SystemButton { text: "Allow"; onClicked: prompt.phone.answerPermission(true) }
    SystemButton { text: "Deny"; onClicked: prompt.phone.answerPermission(false) }
}

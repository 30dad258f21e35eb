pragma ComponentBehavior: Bound
import QtQuick
import Marlox

QrCodeScript {
    id: scanner

    anchors.fill: parent
    _EditorSuccessOnClick: true
    _qrCanvas: overlay
    _rewardText: place
    _activityObj: tile
    _boxImg: pulse

    ColorLerpScript {
        id: pulse
        _imageToChange: box
        _colorOffsets: ["#ffffff", "#ff5a5f"]
        _lerpTime: 4
    }
    Item {
        id: overlay
        anchors.fill: parent
        visible: false

        Scrim { color: Theme.night }
        TopBar {
            title: "Scan the venue's code"
            backName: "handleBack"
            onBack: scanner.handleBack()

            IconButton {
                objectName: "closeCam"
                anchors { right: parent.right; rightMargin: Theme.medium; verticalCenter: parent.verticalCenter }
                icon: "close"
                onClicked: scanner.closeCam()
            }
        }
        ImageWidget {
            id: box
            anchors { centerIn: parent; verticalCenterOffset: -220 }
            width: 720
            height: 720

            Rectangle { anchors.fill: parent; radius: 72; color: "black" }
            Icon { anchors.centerIn: parent; name: "qr_code_2"; size: 420; color: Theme.line }
            Repeater {
                model: 4

                // One corner of a rounded frame.
                Item {
                    required property int index

                    width: 170
                    height: 170
                    clip: true
                    transform: Rotation { id: turn; origin { x: 360; y: 360 } }
                    Component.onCompleted: turn.angle = 90 * index

                    Rectangle { width: 400; height: 400; radius: 72; color: "transparent"; border { width: 16; color: box.color } }
                }
            }
        }
        Column {
            anchors { left: parent.left; right: parent.right; top: box.bottom; margins: Theme.large }
            spacing: Theme.small

            Label { id: place; width: parent.width; font: Theme.heading; horizontalAlignment: Text.AlignHCenter }
            Label {
                width: parent.width
                text: scanner.isScanningWrongQR ? "That is not this task's code." : "Hold the code inside the frame."
                color: scanner.isScanningWrongQR ? Theme.danger : Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton {
                objectName: "handleOk"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                visible: SceneSettings.olderLayout
                secondary: true
                text: "OK"
                onClicked: scanner.handleOk()
            }
        }
    }

    // The page's own tiles come and go, so the scanner keeps one to mark the activity as done.
    ActivityTile { id: tile; visible: false }
}

import QtQuick
import Marlox

// Says whether the typed code is right.
Row {
    id: notice

    property bool valid: false
    readonly property color colour: valid ? Theme.success : Theme.danger

    anchors.centerIn: parent
    spacing: Theme.tiny

    Icon { name: notice.valid ? "check_circle" : "error"; size: 48; color: notice.colour }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: notice.valid ? "That is the right code" : "That code is not right. Tap it to try again."
        font: Theme.caption
        color: notice.colour
    }
}

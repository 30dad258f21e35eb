import QtQuick
import Marlox

Rectangle {
    width: row.width + 2 * Theme.small
    height: 72
    radius: 36
    color: Theme.success

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.tiny

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 44; color: Theme.night }
        Label { anchors.verticalCenter: parent.verticalCenter; text: "DONE"; font: Theme.overline; color: Theme.night }
    }
}

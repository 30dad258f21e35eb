import QtQuick
import Marlox

Item {
    id: line

    property int number
    readonly property alias label: words

    width: parent.width
    height: 90

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: 30
        color: Theme.raised

        Label { anchors.centerIn: parent; text: line.number; font: Theme.overline; color: Theme.gold }
    }
    Label {
        id: words
        anchors { left: parent.left; leftMargin: 84; right: parent.right; verticalCenter: parent.verticalCenter }
        font: Theme.caption
        color: Theme.textMuted
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}

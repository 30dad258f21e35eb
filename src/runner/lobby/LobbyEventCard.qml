import QtQuick
import Marlox

// What there is to win, or the announcement that has taken its place.
Panel {
    readonly property alias description: description
    readonly property alias announcement: announcement

    height: words.height + 2 * Theme.small + Theme.tiny
    radius: Theme.smallRadius
    color: Qt.alpha(Theme.purple, 0.88)
    borderColor: Theme.line

    Icon {
        id: mark
        x: Theme.medium
        anchors.verticalCenter: parent.verticalCenter
        name: announcement.visible ? "new_releases" : "confirmation_number"
        size: 84
        color: Theme.gold
    }
    Column {
        id: words
        anchors { left: mark.right; right: parent.right; margins: Theme.medium; verticalCenter: parent.verticalCenter }
        spacing: 6

        Label { id: announcement; text: "ANNOUNCEMENT"; font: Theme.overline; color: Theme.gold }
        Label { id: description; width: parent.width; font: Theme.caption; lineHeight: 1.1 }
    }
}

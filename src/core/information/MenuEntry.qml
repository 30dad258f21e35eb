import QtQuick
import Marlox

// One line of the menu.
ButtonWidget {
    id: entry

    property alias icon: glyph.name

    width: parent.width
    height: Theme.touch

    Rectangle { anchors.fill: parent; color: Theme.raised; visible: entry.pressed }
    Icon { id: glyph; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 64; color: Theme.gold }
    Label { x: 168; anchors.verticalCenter: parent.verticalCenter; text: entry.text; font: Theme.strong }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.medium; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        size: 56
        color: Theme.textFaint
    }
}

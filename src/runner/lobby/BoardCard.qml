import QtQuick
import Marlox

// A titled board that scrolls by itself.
Panel {
    id: card

    property alias icon: glyph.name
    property alias accent: glyph.color
    property alias title: heading.text
    property alias hint: hint.text
    property bool failed: false
    readonly property alias spinner: spinner
    readonly property Item rows: list.column

    anchors.horizontalCenter: parent.horizontalCenter
    width: 1008
    color: Qt.alpha(Theme.night, 0.6)
    borderColor: Theme.line

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; margins: Theme.medium }
        height: 126

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 60 }
        Label {
            id: heading
            anchors { left: glyph.right; leftMargin: 18; verticalCenter: parent.verticalCenter; verticalCenterOffset: 5 }
            font: Theme.heading
        }
        Label {
            id: hint
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            font: Theme.caption
            color: Theme.textMuted
        }
    }
    ScrollPanel {
        id: list
        anchors { fill: parent; margins: Theme.small; topMargin: header.height }
        spacing: Theme.tiny
    }
    Spinner { id: spinner; anchors.centerIn: list; onVisibleChanged: list.offset = 0 }

    EmptyNotice {
        anchors.centerIn: list
        visible: !spinner.visible && card.rows.children.length === 0
        icon: card.failed ? "wifi_off" : "flag"
        title: card.failed ? "This board didn't load" : "No scores yet"
        message: card.failed ? "Look again after your next run." : "Finish a run and be the first on this board."
    }
}

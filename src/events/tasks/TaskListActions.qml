import QtQuick
import Marlox

// The menu and close controls beside a task list's title.
Row {
    id: actions

    signal menu
    signal close

    anchors { right: parent.right; rightMargin: Theme.medium }
    y: Theme.topBar - Theme.tiny

    IconButton { objectName: "OnMenuClick"; color: "transparent"; textColor: Theme.textMuted; icon: "more_horiz"; onClicked: actions.menu() }
    IconButton { objectName: "handleClose"; color: "transparent"; textColor: Theme.textMuted; icon: "close"; onClicked: actions.close() }
}

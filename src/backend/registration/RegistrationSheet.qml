import QtQuick
import Marlox

// The form at the foot of the start-up poster.
Panel {
    id: sheet

    default property alias content: form.data
    property alias title: title.text
    property alias message: message.text
    readonly property real innerWidth: width - 2 * Theme.large

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.large }
    width: 960
    height: column.height + 2 * Theme.large
    color: Qt.alpha(Theme.purple, 0.97)
    borderColor: Theme.line

    Column {
        id: column
        anchors.centerIn: parent
        width: sheet.innerWidth
        spacing: Theme.small

        Label { id: title; font: Theme.title }
        Label { id: message; width: sheet.innerWidth; height: implicitHeight + Theme.small; color: Theme.textMuted }
        Column { id: form; width: sheet.innerWidth; spacing: Theme.small }
    }
}

import QtQuick

// A modal card in the system's style. It takes the touches and the back key.
MouseArea {
    id: sheet

    default property alias content: column.data

    signal dismissed

    anchors.fill: parent
    onVisibleChanged: visible ? forceActiveFocus() : focus = false
    Keys.onEscapePressed: sheet.dismissed()

    Rectangle { anchors.fill: parent; color: "#99000000" }

    Rectangle {
        anchors.centerIn: parent
        width: 880
        height: column.height + 128
        radius: 56
        color: "#f4f4f7"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 128
            spacing: 28
        }
    }
}

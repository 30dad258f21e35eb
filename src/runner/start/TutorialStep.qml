pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// One thing to learn, with the keys that do it on a keyboard.
Panel {
    id: step

    property alias icon: glyph.name
    property alias title: title.text
    property alias text: body.text
    property color accent: Theme.gold
    property var keys: []

    implicitWidth: 900
    implicitHeight: 224
    color: "#e63b1656"
    borderColor: Theme.line

    Rectangle {
        x: Theme.medium
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
        radius: 66
        color: Qt.rgba(step.accent.r, step.accent.g, step.accent.b, 0.18)

        Icon { id: glyph; anchors.centerIn: parent; size: 76; color: step.accent }
    }
    Label { id: title; x: 200; y: 42; font: Theme.heading }
    Label { id: body; x: 200; y: 108; width: step.width - x - Theme.medium; font: Theme.caption; color: Theme.textMuted }
    Row {
        anchors { right: parent.right; rightMargin: Theme.medium; top: parent.top; topMargin: 32 }
        spacing: Theme.tiny

        Repeater {
            model: step.keys

            Rectangle {
                id: key

                required property string modelData

                width: Math.max(height, cap.width + Theme.medium)
                height: 62
                radius: 14
                color: Theme.night
                border { width: 3; color: Theme.textFaint }

                Label { id: cap; anchors.centerIn: parent; text: key.modelData; font: Theme.overline }
            }
        }
    }
}

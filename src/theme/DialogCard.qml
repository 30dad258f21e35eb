import QtQuick
import Marlox

// The card of a dialog: an icon, a title, a message, then its children in a column.
Panel {
    id: card

    default property alias content: column.data
    property alias icon: glyph.name
    property alias title: heading.text
    property alias message: body.text
    readonly property alias messageLabel: body
    property color accent: Theme.gold
    readonly property real innerWidth: width - 2 * Theme.large

    anchors.centerIn: parent
    width: 900
    height: column.height + 2 * Theme.large
    borderColor: Theme.line

    Column {
        id: column
        anchors.centerIn: parent
        width: card.innerWidth
        spacing: Theme.small

        Item {
            width: parent.width
            height: 180
            visible: glyph.name !== ""

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 156
                height: 156
                radius: 78
                color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.16)

                Icon { id: glyph; anchors.centerIn: parent; size: 88; color: card.accent }
            }
        }
        Label { id: heading; width: parent.width; font: Theme.title; horizontalAlignment: Text.AlignHCenter }
        Label {
            id: body
            width: parent.width
            height: implicitHeight + Theme.medium
            visible: text !== ""
            color: Theme.textMuted
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

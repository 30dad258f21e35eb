import QtQuick
import Marlox

// One kind of task. Its children stand at the right, before the arrow.
CActivity {
    id: row

    default property alias tags: tags.data
    property alias icon: glyph.name
    property alias heading: title.text
    property string blurb
    property color accent
    // Whether a closed row waits for another event or is left out of this one.
    property bool live
    readonly property bool open: button.interactable

    _Heading_text: title
    _Activity_butt: button
    _Activity_image: tint

    width: parent.width
    height: 204

    data: [
        GraphicWidget { id: tint },
        ButtonWidget {
            id: button
            objectName: "OnTaskClick"
            anchors.fill: parent
            scale: pressed ? 0.98 : 1
            onClicked: row.OnTaskClick()

            Panel {
                anchors.fill: parent
                color: row.open ? (button.pressed ? Theme.raised : Theme.surface) : tint.color
                borderColor: Theme.line
            }
            Rectangle {
                id: tile
                x: Theme.medium - 6
                anchors.verticalCenter: parent.verticalCenter
                width: 144
                height: 144
                radius: Theme.smallRadius + 6
                gradient: Gradient {
                    GradientStop { position: 0; color: row.open ? Qt.lighter(row.accent, 1.15) : Qt.lighter(tint.color, 1.2) }
                    GradientStop { position: 1; color: row.open ? Qt.darker(row.accent, 1.25) : Qt.lighter(tint.color, 1.1) }
                }

                Icon { id: glyph; anchors.centerIn: parent; size: 88; color: row.open ? Theme.night : title.color }
            }
            Label {
                id: title
                anchors { left: tile.right; leftMargin: Theme.medium; bottom: parent.verticalCenter; bottomMargin: 2 }
                font: Theme.heading
                color: Theme.gold
            }
            Row {
                id: tags
                anchors { right: arrow.left; rightMargin: Theme.tiny; verticalCenter: title.verticalCenter; verticalCenterOffset: -6 }
                visible: row.open
            }
            Label {
                anchors { left: title.left; right: arrow.left; top: parent.verticalCenter; topMargin: Theme.tiny }
                text: row.open ? row.blurb : row.live ? "Not offered in this event" : "Back with the next live event"
                font: Theme.caption
                color: row.open ? Theme.textMuted : title.color
                elide: Text.ElideRight
            }
            Icon {
                id: arrow
                anchors { right: parent.right; rightMargin: Theme.small; verticalCenter: parent.verticalCenter }
                name: row.open ? "chevron_right" : "lock"
                size: 64
                color: row.open ? Theme.textFaint : title.color
            }
        }
    ]
}

import QtQuick
import Marlox

// A titled paragraph with an icon, as wide as its column.
Panel {
    id: card

    property alias icon: glyph.name
    property alias title: heading.text
    property alias body: paragraph.text
    readonly property alias bodyLabel: paragraph
    property color accent: Theme.gold

    width: parent?.width ?? 0
    height: words.height + 2 * words.y
    radius: Theme.smallRadius

    Icon { id: glyph; x: Theme.medium; y: Theme.medium; size: 64; color: card.accent }
    Column {
        id: words
        x: glyph.name === "" ? 42 : 132
        y: 42
        width: card.width - x - 42
        spacing: Theme.tiny

        Label { id: heading; width: parent.width; font: Theme.strong }
        Label {
            id: paragraph
            width: parent.width
            color: Theme.textMuted
            font { family: Theme.body.family; pixelSize: 38 }
            lineHeight: 1.15
        }
    }
}

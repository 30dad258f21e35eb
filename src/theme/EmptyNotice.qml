import QtQuick
import Marlox

// What an empty list says.
Column {
    property alias icon: glyph.name
    property alias title: heading.text
    property alias message: body.text

    width: 780
    spacing: Theme.small

    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; visible: name !== ""; size: 144; color: Theme.textFaint }
    Label { id: heading; width: parent.width; font: Theme.heading; horizontalAlignment: Text.AlignHCenter }
    Label { id: body; width: parent.width; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
}

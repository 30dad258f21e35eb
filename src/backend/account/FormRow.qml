import QtQuick
import Marlox

// A caption above the field that is its child.
Column {
    property alias caption: caption.text

    width: parent.width
    spacing: Theme.tiny
    topPadding: Theme.tiny

    Label { id: caption; x: Theme.tiny; font: Theme.overline; color: Theme.textMuted }
}

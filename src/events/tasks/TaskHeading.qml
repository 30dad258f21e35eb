import QtQuick
import Marlox

// The title of a task screen, below the top bar.
Column {
    property alias title: heading.text
    property alias message: body.text

    x: Theme.margin
    y: Theme.topBar + Theme.small
    width: parent.width - 2 * Theme.margin
    spacing: 6

    Label { id: heading; width: parent.width; font: Theme.title; elide: Text.ElideRight }
    Label {
        id: body
        width: parent.width
        font: Theme.caption
        color: Theme.textMuted
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}

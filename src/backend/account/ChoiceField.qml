import QtQuick
import Marlox

// A dropdown with a label of its own in the caption's place.
Dropdown {
    id: field

    readonly property alias label: label

    width: parent.width
    captionVisible: false

    Label { id: label; x: field.textInset; anchors.verticalCenter: parent.verticalCenter }
}

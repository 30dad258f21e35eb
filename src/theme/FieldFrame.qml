import QtQuick
import Marlox

// The outline and the leading icon of an input field or a dropdown.
Rectangle {
    id: frame

    property string icon
    property bool lit: false
    property bool dimmed: false
    readonly property real textInset: icon === "" ? Theme.medium : 120

    anchors.fill: parent
    radius: Theme.smallRadius
    color: dimmed ? "#0affffff" : "#59150620"
    border { width: 3; color: lit ? Theme.gold : Theme.line }

    Icon {
        x: Theme.medium
        anchors.verticalCenter: parent.verticalCenter
        name: frame.icon
        size: 56
        color: frame.lit ? Theme.gold : Theme.textFaint
    }
}

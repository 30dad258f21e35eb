import QtQuick
import Marlox

Ctickerelement {
    _tickert: line
    // Three copies of a short text must still span the screen and its margins.
    width: Math.max(840, Math.ceil(line.x + line.implicitWidth) + Theme.huge)
    height: parent.height

    Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 36; color: Theme.gold }
    Label {
        id: line
        x: Theme.large
        anchors.verticalCenter: parent.verticalCenter
        text: "Welcome to the Marlox events"
        font: Theme.caption
        wrapMode: Text.NoWrap
        maximumLineCount: 1
    }
}

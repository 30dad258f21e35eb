import QtQuick
import Marlox

MarqueeTextScript {
    id: marquee

    _toDisplayText: line
    _scrollObj: position
    implicitHeight: 72
    clip: true

    ScrollbarWidget { id: position; visible: false }
    Label {
        id: line
        x: -position.value * Math.max(0, width - marquee.width)
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.caption
        color: Theme.gold
        wrapMode: Text.NoWrap
    }
}

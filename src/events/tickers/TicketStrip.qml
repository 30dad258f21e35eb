import QtQuick
import Marlox

// Numbered tickets to drag through.
UI_InfinityScrollScript {
    id: strip

    readonly property real pitch: 420

    _scrollBarObj: position
    _parentTransformOfElements: row
    _spacingFactor: pitch
    _centerMinXValue: -210
    _centerMaxXValue: 210
    _scrollElementObj: Ticket {}
    implicitHeight: 480
    clip: true

    ScrollbarWidget { id: position; visible: false; value: 0.5 }
    Item { id: row; x: (strip.width - 384) / 2 - strip.pitch; height: parent.height }

    MouseArea {
        property real last

        anchors.fill: parent
        onPressed: mouse => last = mouse.x
        onPositionChanged: mouse => {
            const end = Math.max(...Array.from(row.children, ticket => ticket.x))
            const moved = Math.max(mouse.x - last, (strip.width - 384) / 2 - end - row.x)
            last = mouse.x
            row.x += moved
            position.value -= moved / 10000
        }
    }
}

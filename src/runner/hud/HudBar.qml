import QtQuick
import Marlox

ImageWidget {
    id: bar

    // The fillAmount at which the bar is full.
    property real fullAt: 1

    implicitHeight: 16
    fillAmount: 0

    Rectangle { anchors.fill: parent; color: Theme.line }
    Rectangle {
        width: bar.width * Math.max(0, Math.min(1, bar.fillAmount / bar.fullAt))
        height: bar.height
        color: bar.color
    }
}

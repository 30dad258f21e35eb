pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// A burst around its own position; `spread` goes from 0 to 1.
Item {
    id: burst

    property real spread: 1

    Repeater {
        model: 22

        Rectangle {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real reach: burst.spread * (0.62 + (index * 7 % 11) / 28)

            x: Math.cos(angle) * reach * 290 - width / 2
            y: Math.sin(angle) * reach * 160 - height / 2
            width: index % 3 ? 28 : 16
            height: index % 3 ? 12 : 16
            radius: index % 3 ? 3 : 8
            rotation: index * 47 * burst.spread
            color: [Theme.gold, Theme.pink, Theme.cyan, Theme.success][index % 4]
        }
    }
}

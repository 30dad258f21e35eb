import QtQuick
import Marlox

// It also counts the rider back in after a pause, while time stands still.
Item {
    id: countdown

    property real beats: 0
    readonly property int beat: Math.min(3, Math.floor(beats))

    visible: false

    HudPlate {
        anchors.centerIn: parent
        width: 380
        height: 380
        radius: 190
        border { width: 14; color: number.color }
        scale: 1 + 0.35 * Math.pow(1 - (countdown.beats - countdown.beat), 4)

        HudNumber {
            id: number
            anchors { centerIn: parent; horizontalCenterOffset: -8 }
            size: countdown.beat < 3 ? 250 : 160
            text: ["3", "2", "1", "GO"][countdown.beat]
            color: countdown.beat < 3 ? Theme.gold : Theme.success
        }
    }
    ClipAnimator {
        autoPlay: "Count"
        unscaled: true
        Clip {
            name: "Count"
            length: 2.1
            loops: true
            Track { target: countdown; property: "beats"; values: [0, 4]; end: 2; easing: Easing.Linear }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// Streaks that fly outward from the end of the road.
Item {
    id: lines

    property real phase: 0

    visible: false

    Repeater {
        model: 12

        Item {
            id: ray

            required property int index

            x: lines.width / 2
            y: lines.height * 0.42
            rotation: index * 30 + index % 3 * 7

            Rectangle { x: 420 + 700 * ((lines.phase + ray.index * 0.37) % 1); width: 190; height: 4; color: "#50ffffff" }
        }
    }
    ClipAnimator {
        autoPlay: "Fly"
        Clip {
            name: "Fly"
            length: 0.4
            loops: true
            Track { target: lines; property: "phase"; values: [0, 1]; easing: Easing.Linear }
        }
    }
}

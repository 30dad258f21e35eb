pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// The pool game's picture.
Rectangle {
    id: table

    readonly property real ball: Math.min(width, height) / 9
    readonly property var colours: ["#fcc702", "#2f6fed", "#ff5a5f", "#8e44d6", "#15101c", "#ff8a2b", "#45d9f0", "#ff4f8b", "#b3261e", "#fcc702"]

    radius: Theme.smallRadius
    color: "#5b2f1c"

    Rectangle {
        id: cloth
        anchors { fill: parent; margins: table.ball * 0.7 }
        gradient: Gradient {
            GradientStop { position: 0; color: "#17a06b" }
            GradientStop { position: 1; color: "#0b6b4a" }
        }

        Repeater {
            model: 6

            Rectangle {
                required property int index

                x: index % 3 * cloth.width / 2 - width / 2
                y: Math.floor(index / 3) * cloth.height - height / 2
                width: table.ball * 1.05
                height: width
                radius: width / 2
                color: Theme.night
            }
        }
        Rectangle {
            x: cloth.width * 0.3 - width
            y: cloth.height * 0.58
            width: cloth.width * 0.3
            height: table.ball / 4
            radius: height / 2
            transformOrigin: Item.Right
            rotation: -18
            color: "#f0d3a0"
        }
        Repeater {
            // A rack of ten, then the cue ball.
            model: 11

            Rectangle {
                required property int index
                readonly property int row: Math.floor((Math.sqrt(8 * index + 1) - 1) / 2)
                readonly property bool cue: index === 10

                x: cue ? cloth.width * 0.31 : cloth.width * 0.55 + row * width * 0.88
                y: cloth.height / 2 + (cue ? 0.04 * cloth.height : (index - row * (row + 2) / 2) * width) - height / 2
                width: table.ball
                height: width
                radius: width / 2
                color: cue ? "white" : table.colours[index]

                Rectangle { x: parent.width * 0.22; y: x; width: parent.width * 0.3; height: width; radius: width / 2; color: "#b3ffffff" }
            }
        }
    }
}

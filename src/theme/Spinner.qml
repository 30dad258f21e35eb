import QtQuick
import QtQuick.Shapes
import Marlox

GraphicWidget {
    id: spinner

    property real size: 120

    color: Theme.gold
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border { width: spinner.size / 10; color: Theme.line }
    }
    Shape {
        id: arc
        anchors.fill: parent
        layer { enabled: GraphicsInfo.api !== GraphicsInfo.Software; smooth: true }

        ShapePath {
            strokeColor: spinner.color
            strokeWidth: spinner.size / 10
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: spinner.size / 2
                centerY: centerX
                radiusX: spinner.size * 0.45
                radiusY: radiusX
                sweepAngle: 100
            }
        }
    }
    ClipAnimator {
        autoPlay: "Spin"
        unscaled: true
        Clip {
            name: "Spin"
            length: 0.9
            loops: true
            Track { target: arc; property: "rotation"; values: [0, 360]; easing: Easing.Linear }
        }
    }
}

import QtQuick
import Marlox

// Four narrow strips rather than one picture: the middle of the screen then costs nothing to draw.
GraphicWidget {
    id: vignette

    component Edge: Rectangle {
        id: edge

        property bool upright: false
        property bool far: false

        gradient: Gradient {
            orientation: edge.upright ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: edge.far ? "#00ff0000" : "#c0ff0000" }
            GradientStop { position: edge.far ? 0.6 : 0.4; color: "#40ff0000" }
            GradientStop { position: 1; color: edge.far ? "#c0ff0000" : "#00ff0000" }
        }
    }

    opacity: color.a

    Edge { width: vignette.width; height: 150 }
    Edge { y: vignette.height - height; width: vignette.width; height: 150; far: true }
    Edge { width: 130; height: vignette.height; upright: true }
    Edge { x: vignette.width - width; width: 130; height: vignette.height; upright: true; far: true }
}

import QtQuick
import Marlox

// What the rider sees. The 3D scene is built when the first run starts, and only where it can be drawn.
WorldView {
    id: view

    anchors.fill: parent

    _bigWheel: RotationScript { parent: view; _autoRotate: true; _speed: 9; _aboutZ: true }
    _speedGauge: FillWithEdge {
        parent: view
        _bar: ImageWidget {}
        _upperBar: ImageWidget { fillAmount: 0.75 }
        _pointer: Item {}
    }

    NightRoad { anchors.fill: parent; visible: !view.drawsIn3D }

    Loader {
        id: sceneLoader

        // View3D sizes its buffers in its own units, so those must be the window's pixels.
        width: Window.width
        height: Window.height
        scale: view.width / Math.max(width, 1)
        transformOrigin: Item.TopLeft
        onLoaded: view.useScene(item)

        Connections {
            target: view
            function onSceneWanted(antiAliasing: int) { sceneLoader.setSource("WorldScene.qml", { antiAliasing }) }
        }
    }
}

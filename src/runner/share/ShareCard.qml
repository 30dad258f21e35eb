import QtQuick
import Marlox

// Fills the screen for the moment of its capture, then shrinks into `slot` on the game-over panel.
Item {
    id: card

    required property rect slot
    readonly property real restingScale: slot.width / width
    readonly property real settled: (1 - scale) / (1 - restingScale)
    readonly property alias photo: photo
    readonly property alias score: score
    readonly property alias animator: animator
    readonly property bool wide: width > height

    x: slot.x * settled
    y: slot.y * settled
    width: parent.width
    height: parent.height
    transformOrigin: Item.TopLeft
    visible: false

    Rectangle { anchors.fill: parent; color: Theme.purple }
    Picture { id: photo; anchors.fill: parent }
    Rectangle {
        width: parent.width
        height: card.wide ? 260 : 480
        gradient: Gradient {
            GradientStop { position: 0; color: "#e6150620" }
            GradientStop { position: 1; color: "#00150620" }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: card.wide ? 460 : 720
        gradient: Gradient {
            GradientStop { position: 0; color: "#00150620" }
            GradientStop { position: 0.6; color: "#d9150620" }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Logo { x: card.wide ? 48 : (card.width - width) / 2; y: card.wide ? 60 : 110; scale: card.wide ? 0.6 : 0.85; transformOrigin: card.wide ? Item.TopLeft : Item.Top }
    Row {
        x: Theme.huge
        anchors { bottom: parent.bottom; bottomMargin: card.wide ? 72 : 130 }
        spacing: Theme.medium

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 200; height: 200; radius: 100; source: ":/assets/pictures/avatars/0.png" }
        Column {
            HudNumber { size: 48; text: "MY SCORE"; color: Theme.gold }
            HudNumber { id: score; size: text.length > 7 ? 124 : 148 }
            Label { text: "Think you can beat it?"; font: Theme.strong }
        }
    }
    Rectangle { anchors.fill: parent; color: "transparent"; border { width: 18; color: Theme.gold } }
    Rectangle { id: flash; anchors.fill: parent; opacity: 0 }

    ClipAnimator {
        id: animator
        Clip { name: "Idle"; Track { target: flash; property: "opacity"; values: [0] } }
        Clip {
            name: "ScreenshotAnimation"
            length: 1
            Track { target: flash; property: "opacity"; values: [0.7, 0]; end: 0.3 }
            Track { target: card; property: "scale"; values: [1, card.restingScale]; begin: 0.55; easing: Easing.InOutCubic }
        }
    }
}

import QtQuick
import Marlox

// A slanted call-out that punches in whenever it is shown.
TextWidget {
    id: banner

    property alias icon: glyph.name

    implicitWidth: words.width + 2 * Theme.large
    implicitHeight: 124
    rotation: -4
    visible: false

    Rectangle { anchors.fill: parent; radius: 20; color: banner.color; antialiasing: true }
    Row {
        id: words
        anchors.centerIn: parent
        spacing: Theme.small

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; color: Theme.night }
        HudNumber { text: banner.text; color: Theme.night }
    }
    ClipAnimator {
        autoPlay: "Punch"
        Clip {
            name: "Punch"
            length: 0.3
            Track { target: banner; property: "scale"; values: [0.3, 1]; easing: Easing.OutBack }
        }
    }
}

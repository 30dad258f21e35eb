import QtQuick
import Marlox

// The seconds gained: they pop up beside the bike, then fly into the clock.
Item {
    id: popup

    required property point from
    required property point to
    property real flown: 0
    readonly property alias label: seconds

    x: from.x + (to.x - from.x) * flown
    y: from.y + (to.y - from.y) * flown
    visible: false

    HudPlate { anchors.centerIn: parent; width: Math.max(240, seconds.width + Theme.large); height: 140; color: Theme.success }
    // A direct child: the rule shows and hides this text's parent.
    HudNumber { id: seconds; x: -width / 2; y: -64; size: 76; color: Theme.night }
    HudNumber { x: -width / 2; y: 22; size: 30; text: "NEAR MISS"; color: Theme.night }
    ClipAnimator {
        autoPlay: "Life"
        Clip {
            name: "Life"
            length: 0.75
            Track { target: popup; property: "scale"; values: [0.4, 1.1, 1, 1, 0.8, 0.4] }
            Track { target: popup; property: "flown"; values: [0, 1]; begin: 0.4; easing: Easing.InQuad }
            Track { target: popup; property: "opacity"; values: [1, 0]; begin: 0.68 }
        }
    }
}

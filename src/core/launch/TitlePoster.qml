import QtQuick
import Marlox

// The poster with the logo, in the same place on every start-up page.
NightRoad {
    readonly property alias logo: logo

    Logo { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.13 }
}

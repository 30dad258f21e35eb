import QtQuick
import Marlox

// Near misses charge it; it turns gold when it can be used, and drains during the wheelie.
ButtonWidget {
    id: button

    // The share of the running wheelie that is left.
    property real remaining: 0
    readonly property alias charge: charge
    readonly property bool lit: charge.fillAmount >= 1
    readonly property color ink: lit ? Theme.purple : Theme.textMuted

    objectName: "OnClickedWheelie"
    implicitWidth: 264
    implicitHeight: 216

    ImageWidget { id: charge; fillAmount: 0 }
    HudPlate {
        anchors.fill: parent
        radius: Theme.radius
        color: button.lit ? Theme.gold : "#dc150620"
        border { width: 4; color: button.lit ? Theme.text : Theme.line }

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; name: "two_wheeler"; size: 104; rotation: -28; color: button.ink }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 122; text: "WHEELIE"; font: Theme.overline; color: button.ink }
        HudBar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            width: 184
            color: button.lit ? Theme.purple : Theme.gold
            fillAmount: button.remaining > 0 ? button.remaining : charge.fillAmount
        }
    }
}

import QtQuick
import Marlox

// The top of the HUD: score and combo, the clock, speed and gear.
Item {
    id: readouts

    readonly property alias score: score
    readonly property alias multiplier: multiplier
    readonly property alias comboBar: comboBar
    readonly property alias clock: clock
    readonly property alias dangerTime: dangerTime
    readonly property alias clockFace: clockFace
    readonly property alias speed: speed
    readonly property alias gear: gear
    readonly property alias load: load
    readonly property alias scissors: scissors

    height: 256

    HudPlate {
        id: scorePlate
        width: 360
        height: 156

        Label { x: 28; y: 16; text: "SCORE"; font: Theme.overline; color: Theme.gold }
        HudNumber { id: score; x: 24; y: 96 - height / 2; size: text.length > 7 ? 58 : 70; text: "0.00" }
    }
    HudPlate {
        anchors { top: scorePlate.bottom; topMargin: Theme.tiny }
        width: scorePlate.width
        height: 84

        HudNumber { id: multiplier; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 52; text: "1X"; color: comboBar.color }
        HudBar { id: comboBar; x: 124; width: 208; height: 22; anchors.verticalCenter: parent.verticalCenter }
    }

    HudPlate {
        id: clockFace
        anchors.horizontalCenter: parent.horizontalCenter
        width: 228
        height: 228
        radius: 114
        color: dangerTime.visible ? "#d91a2b" : scorePlate.color
        border { width: 10; color: dangerTime.visible ? Theme.text : Theme.gold }

        HudNumber {
            id: clock
            anchors { centerIn: parent; verticalCenterOffset: -14; horizontalCenterOffset: -4 }
            size: text.length > 2 ? 84 : 112
            text: "45"
            opacity: dangerTime.visible ? 0 : 1
        }
        HudNumber { id: dangerTime; anchors.centerIn: clock; size: 128; visible: false }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 158; text: "SEC"; font: Theme.overline }
    }

    HudPlate {
        id: speedPlate
        anchors.right: parent.right
        width: scorePlate.width
        height: scorePlate.height

        HudNumber { id: speed; x: 196 - width; y: 14; size: 84; text: "0" }
        Label { x: 206; y: 66; text: "km/h"; font { family: Theme.body.family; pixelSize: 24 } color: Theme.textMuted }
        HudBar { id: load; x: 28; y: 120; width: 236; height: 12; fullAt: 0.83; color: Theme.cyan }
        Rectangle {
            x: 278
            y: 24
            width: 62
            height: 108
            radius: 16
            color: Theme.gold

            HudNumber { id: gear; anchors.centerIn: parent; size: 60; font.italic: false; text: "N"; color: Theme.purple }
        }
    }
    HudPlate {
        anchors { top: speedPlate.bottom; topMargin: Theme.tiny; right: parent.right }
        width: 176
        height: 84

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "content_cut"; size: 46; color: Theme.pink }
        HudNumber { id: scissors; x: 120 - width / 2; anchors.verticalCenter: parent.verticalCenter; size: 52; text: "0" }
    }
}

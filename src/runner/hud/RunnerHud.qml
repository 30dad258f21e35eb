import QtQuick
import Marlox

// Everything that is drawn over the road during a run, and the scripts that feed it.
Item {
    id: hud

    required property Runner_SceneManager runner
    required property LadderTuning tuning
    readonly property alias speedometer: speedometer
    readonly property alias combo: combo
    readonly property alias wheelie: wheelie
    readonly property alias ladder: ladder
    readonly property alias leftNearMiss: leftNearMiss
    readonly property alias rightNearMiss: rightNearMiss
    readonly property alias gauges: gauges
    readonly property alias clips: clips
    readonly property alias readouts: readouts
    readonly property alias wheelieControls: wheelieControls
    readonly property alias tiltSlider: tiltSlider
    readonly property alias scissorBanner: scissorBanner
    readonly property alias speedLines: speedLines
    readonly property alias danger: danger
    readonly property alias countdown: countdown
    readonly property alias glass: glass
    readonly property bool wide: width > height
    readonly property point clockCentre: Qt.point(width / 2, 150)
    // Above the horizon where there is room, so that no popup hides a car.
    readonly property real popupHeight: height * (wide ? 0.47 : 0.41)

    anchors.fill: parent

    // Outside the gauges, because they go on while those are hidden.
    SpeedometerScript {
        id: speedometer
        _runnerSceneObj: hud.runner
        _hud_speedText: readouts.speed
        _gearText: readouts.gear
        _FillMeterImg: readouts.load
    }
    ComboScript {
        id: combo
        _runnerObj: hud.runner
        _multiplierText: readouts.multiplier
        _fillObject: readouts.comboBar
        _timeCounterText: readouts.clock
        _timeCounterAnimator: clockAnimator
    }
    Wheelie {
        id: wheelie
        _runnerObj: hud.runner
        _meterObj: meter
        _fillerObj: wheelieButton.charge
        _WheelieHUDAnim: wheelieAnimator
        _sliderForEditor: balanceSlider
    }
    GameBalancing {
        id: ladder
        _runnerObj: hud.runner
        _speedIncreaseTextDisplay: speedUpBanner
        _speedTextDebug: hud.tuning.speed
        _speedIncreTextDebug: hud.tuning.speedStep
        _intervalTextDebug: hud.tuning.interval
        _trafficSpawnTimeTextDebug: hud.tuning.traffic
        _opponentCarSpeedTextDebug: hud.tuning.carSpeed
        _trafficSpawnTimeDecreTextDebug: hud.tuning.trafficStep
        _opponentCarSpeedIncreintervalTextDebug: hud.tuning.carStep
        _leftRightMovementText: hud.tuning.steering
    }
    BikeLeftNearMissScript {
        id: leftNearMiss
        _runnerObj: hud.runner
        _nearMissText: [left.first, left.second, left.third, left.fourth, left.fifth, left.sixth]
    }
    BikeRightNearMissScript {
        id: rightNearMiss
        _runnerObj: hud.runner
        _nearMissText: [right.first, right.second, right.third, right.fourth, right.fifth, right.sixth]
    }

    SpeedLines { id: speedLines; anchors.fill: parent }

    DangerVignette { id: danger; anchors.fill: parent; visible: false }

    Item {
        id: gauges
        anchors.fill: parent
        visible: false

        HudReadouts { id: readouts; x: Theme.medium; y: Theme.medium; width: hud.width - 2 * x }

        Item {
            id: wheelieControls
            anchors { fill: parent; margins: Theme.medium; bottomMargin: hud.wide ? Theme.medium : Theme.large }

            WheelieButton {
                id: wheelieButton
                anchors { right: parent.right; bottom: parent.bottom }
                remaining: wheelie.remaining
                onClicked: wheelie.OnClickedWheelie()
            }
            BalanceMeter {
                id: meter
                anchors { right: wheelieButton.left; rightMargin: Theme.medium; bottom: parent.bottom }
                wheelie: wheelie
            }

            // Both stand in for the tilt inside the editor.
            Slider { id: balanceSlider; objectName: "sliderForEditor"; anchors { bottom: meter.top; right: meter.right } width: meter.width }
            Slider { id: tiltSlider; objectName: "accel_slider"; anchors { bottom: balanceSlider.top; right: meter.right } width: meter.width }
        }

        HudBanner {
            id: scissorBanner
            anchors.horizontalCenter: parent.horizontalCenter
            y: hud.wide ? 300 : 430
            icon: "content_cut"
            text: "SCISSOR +20"
            color: Theme.pink
        }
        HudBanner {
            id: speedUpBanner
            anchors.horizontalCenter: parent.horizontalCenter
            y: scissorBanner.y + (scissorBanner.visible ? 140 : 0)
            icon: "speed"
            color: Theme.cyan
        }
        NearMissSide { id: left; centre: Qt.point(hud.width * 0.19, hud.popupHeight); clock: hud.clockCentre }
        NearMissSide { id: right; centre: Qt.point(hud.width * 0.81, hud.popupHeight); clock: hud.clockCentre }

        ClipAnimator {
            id: clips
            autoPlay: "GameHUD_Out_Anim_1"
            Clip { name: "GameHUD_Out_Anim_1"; Track { target: gauges; property: "opacity"; values: [0.85] } }
            Clip {
                name: "GameHUD_Entry_Anim_1"
                length: 0.4
                Track { target: gauges; property: "opacity"; values: [0.85, 1, 0.6, 1] }
            }
            Clip {
                name: "GameHUD_Exit_Anim_1"
                length: 0.2
                Track { target: gauges; property: "opacity"; values: [1, 0] }
            }
        }
        ClipAnimator {
            id: clockAnimator
            Clip {
                name: "NearMissAnimation"
                length: 0.3
                Track { target: readouts.clockFace; property: "scale"; values: [1, 1.2, 1] }
            }
        }
        ClipAnimator {
            id: wheelieAnimator
            autoPlay: "Idle"
            Clip { name: "Idle"; Track { target: wheelieButton; property: "scale"; values: [1] } }
            Clip {
                name: "Score_text_Anim_1"
                length: 0.6
                loops: true
                Track { target: wheelieButton; property: "scale"; values: [1, 1.07, 1]; easing: Easing.InOutSine }
            }
        }
    }

    Countdown { id: countdown; width: hud.width; height: hud.height * (hud.wide ? 1 : 0.72) }

    Image {
        id: glass
        anchors.fill: parent
        visible: false
        source: visible ? "qrc:/assets/pictures/cracked_glass.png" : ""
        fillMode: Image.PreserveAspectCrop
    }
}

import QtQuick
import Marlox

// Every part of the HUD that the rules refer to, undressed.
Item {
    id: hud

    required property Runner_SceneManager runner
    readonly property SpeedometerScript speedometer: speedometerScript
    readonly property ComboScript combo: comboScript
    readonly property Wheelie wheelie: wheelieScript
    readonly property GameBalancing ladder: ladderScript
    readonly property BikeLeftNearMissScript leftNearMiss: leftScript
    readonly property BikeRightNearMissScript rightNearMiss: rightScript
    readonly property Item gauges: column
    readonly property ClipAnimator clips: animator
    readonly property Label score: scoreText
    readonly property Item countdown: Label { parent: column; text: "Ready"; visible: false }
    readonly property GraphicWidget danger: GraphicWidget { parent: hud; visible: false }
    readonly property Label dangerTime: Label { parent: column; visible: false }
    readonly property Item glass: Item { parent: hud; visible: false }
    readonly property Item scissorBanner: Label { parent: column; text: "Scissor"; visible: false }
    readonly property Label scissorCount: Label { parent: column; text: "0" }
    readonly property Item speedLines: Item { parent: hud; visible: false }
    readonly property Item restartCover: Backdrop { parent: hud; visible: false }
    readonly property Item gameOverPanel: panel

    anchors.fill: parent

    SpeedometerScript { id: speedometerScript; _runnerSceneObj: hud.runner; _hud_speedText: speed; _gearText: gear; _FillMeterImg: bar }
    ComboScript { id: comboScript; _runnerObj: hud.runner; _multiplierText: multiplier; _fillObject: bar; _timeCounterText: clock; _timeCounterAnimator: animator }
    Wheelie { id: wheelieScript; _runnerObj: hud.runner; _meterObj: meter; _fillerObj: bar; _WheelieHUDAnim: animator }
    GameBalancing { id: ladderScript; _runnerObj: hud.runner; _speedIncreaseTextDisplay: banner }
    BikeLeftNearMissScript { id: leftScript; _runnerObj: hud.runner; _nearMissText: [gain, gain, gain, gain, gain, gain] }
    BikeRightNearMissScript { id: rightScript; _runnerObj: hud.runner; _nearMissText: [gain, gain, gain, gain, gain, gain] }

    ClipAnimator {
        id: animator
        Clip { name: "GameHUD_Entry_Anim_1" }
        Clip { name: "GameHUD_Exit_Anim_1" }
        Clip { name: "GameHUD_Out_Anim_1" }
        Clip { name: "NearMissAnimation" }
        Clip { name: "Score_text_Anim_1" }
        Clip { name: "Idle" }
    }

    Column {
        id: column
        x: Theme.large
        y: Theme.large

        Label { id: clock }
        Label { id: scoreText }
        Label { id: speed }
        Label { id: gear }
        Label { id: multiplier }
        Label { id: banner; visible: false }
        ImageWidget { id: bar }
        Item { id: meter }
        Column { Label { id: gain } }
        ActionButton { objectName: "OnClickedWheelie"; width: 400; text: "WHEELIE"; onClicked: wheelieScript.OnClickedWheelie() }
    }

    Column {
        id: panel
        anchors.centerIn: parent
        spacing: Theme.large
        visible: false

        ActionButton { objectName: "OnRestartClicked"; width: 600; text: "RESTART"; onClicked: hud.runner.OnRestartClicked() }
        ActionButton { objectName: "handleHomeScreen"; width: 600; text: "HOME"; onClicked: hud.runner.handleHomeScreen() }
    }
}

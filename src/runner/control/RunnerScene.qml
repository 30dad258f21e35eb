import QtQuick
import Marlox

// The runner: its rules, its world and its screens. The main scene holds one, and a game task loads another.
Runner_SceneManager {
    id: runner

    // The world is drawn behind a screen that comes before the run, so that its shaders are ready.
    property bool warmingUp

    anchors.fill: parent

    _curGamePlayType: SceneSettings.legacyMode ? Runner_SceneManager.LegacyTimer : Runner_SceneManager.TouchTimer

    _levelManagerRef: road
    _playerObj: rider
    _TouchControllerObj: throttle
    _worldCamAnimator: worldCamClips
    _envChangerObj: environments
    _soundScriptRef: sound

    _speedometerObj: hud.speedometer
    _comboObj: hud.combo
    _wheelieScriptRef: hud.wheelie
    _gameBalancingSCriptRef: hud.ladder
    _m_GameHUD: hud.gauges
    _hudObj1: hud.readouts
    _hudObj2: hud.wheelieControls
    _m_UI_flickeranim: hud.clips
    _init321AnimObj: hud.countdown
    _DangerEndgameObj: hud.danger
    _DangerEndgameVignetteImg: hud.danger
    _DangerEndTimeText: hud.readouts.dangerTime
    _glassImageObj: hud.glass
    _playerScoreText: hud.readouts.score
    _scissorObj: hud.scissorBanner
    _scissorCountText: hud.readouts.scissors
    _speedLinesObj: hud.speedLines

    _m_loading_onrestart: ending.restartCover
    _gameOverPanel: ending.panel
    _ScreenShotObj: ending.camera
    _objectsToHideForScreenshot: [hud.readouts, hud.wheelieControls]
    _screenShotContentsObj: ending.card
    _shareCardAnimator: ending.card.animator
    _screenshotTotalScore: ending.card.score
    _AdHandler: adverts

    // The rules. The triggers come last: they look at what the others have moved.
    TouchController { id: throttle; _runnerObj: runner }

    LevelManager { id: road; _runnerObj: runner }

    Runner_Player {
        id: rider
        _runnerSceneObj: runner
        _bikeAnimator: bikeClips
        _accel_slider: hud.tiltSlider

        // These clips have no tracks: the view poses the bike by their name and time.
        ClipAnimator {
            id: bikeClips
            Clip { name: "IDLE"; length: 1; loops: true }
            Clip { name: "Bike_Idle"; length: 1; loops: true }
            Clip { name: "Bike_Vibration_1"; length: 1; loops: true }
            Clip { name: "Bike_Vibration_Super"; length: 1; loops: true }
        }
    }

    ClipAnimator {
        id: worldCamClips
        Clip { name: "WorldCamReset" }
        Clip { name: "Death_Anim_1"; length: 2 }
    }

    BikeColliderScript { _runnerObj: runner; _leftSide: hud.leftNearMiss; _rightSide: hud.rightNearMiss }

    Environments { id: environments }

    RunnerSound { id: sound }

    CVideoAdIntegration { id: adverts }

    // What is seen of a run.
    RunnerWorld { _runnerObj: runner; visible: runner.gameStarted || runner.warmingUp }

    Item {
        anchors.fill: parent
        visible: runner.gameStarted

        RunnerHud { id: hud; runner: runner; tuning: ending.tuning }

        GameOverScreens { id: ending; runner: runner; ladder: hud.ladder }
    }
}

import QtQuick
import Marlox

// The runner as a game task loads it, with the screens that come before its run.
RunnerScene {
    id: scene

    warmingUp: preGame.visible

    _startPanelObj: startPanel
    _preGameStartScreenObj: preGame
    _commonversionbg_obj: preGame.testBuildMark

    StartPanel { id: startPanel; runner: scene }

    PreGameScreen { id: preGame; runner: scene }
}

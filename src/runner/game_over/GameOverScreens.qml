import QtQuick
import Marlox

// What follows a run: the wait for a new best's post, the panel, the share card and the restart's cover.
Item {
    id: screens

    required property Runner_SceneManager runner
    required property GameBalancing ladder
    readonly property alias panel: panel
    readonly property alias card: card
    readonly property alias camera: camera
    readonly property alias tuning: tuning
    readonly property alias restartCover: restartCover

    anchors.fill: parent

    Backdrop {
        visible: card.visible && !panel.visible && !restartCover.visible

        Column {
            anchors.centerIn: parent
            spacing: Theme.medium

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Label { text: "Posting your new best…"; color: Theme.textMuted }
        }
    }

    GameOverPanel {
        id: panel
        onHomeClicked: screens.runner.handleHomeScreen()
        onRestartClicked: screens.runner.OnRestartClicked()
        onShareClicked: camera.shareScreenShot()
        onVisibleChanged: tuning.visible = false
        onTuneClicked: tuning.visible = true
    }

    ShareCard { id: card; slot: panel.cardSlot }

    ScreenShotScript { id: camera; _toDisplayOnScreenImage: card.photo }

    LadderTuning { id: tuning; onTuned: id => screens.ladder.DebugGameBalancing(id) }

    RestartCover { id: restartCover }
}

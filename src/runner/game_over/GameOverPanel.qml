import QtQuick
import Marlox

GameOverPage {
    id: panel

    readonly property bool wide: width > height
    // Where the share card comes to rest.
    readonly property rect cardSlot: Qt.rect(Theme.margin, 210, width * 0.3, height * 0.3)
    readonly property real leftWidth: wide ? cardSlot.width : width - 2 * Theme.margin
    // Without a best the rider is not in the competition.
    readonly property bool competing: best.text !== ""

    signal homeClicked
    signal restartClicked
    signal shareClicked
    signal tuneClicked

    anchors.fill: parent
    visible: false
    _playerScoreTextGameOver: score
    _bestScoreText: best
    _m_leaderboard_parent: rows.column
    _m_leaderboard_element: Component { BoardRow {} }
    _m_leaderboard_loading: spinner
    _m_restart_butt: restart
    _TabColors: [Theme.surface, Theme.raised]

    Backdrop {}

    Label { x: Theme.margin; y: 72; text: "GAME OVER"; font { family: Theme.display.family; pixelSize: 104; weight: Font.ExtraBold } }
    IconButton {
        objectName: "OpenTuning"
        anchors { right: parent.right; top: parent.top; margins: Theme.medium }
        visible: SceneSettings.legacyMode
        icon: "tune"
        onClicked: panel.tuneClicked()
    }

    Item {
        id: result
        x: panel.wide ? Theme.margin : panel.cardSlot.right + Theme.large
        y: panel.wide ? panel.cardSlot.bottom + Theme.medium : panel.cardSlot.top
        width: Theme.margin + panel.leftWidth - x
        height: panel.wide ? panel.height - Theme.margin - y : panel.cardSlot.height

        Column {
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.touch / 2 - Theme.tiny }

            Label {
                text: score.text === best.text && Number(best.text) > 0 ? "PERSONAL BEST" : "YOUR SCORE"
                font: Theme.overline
                color: Theme.textMuted
            }
            HudNumber { id: score; size: text.length > 7 ? 104 : 124; color: Theme.gold }
            Row {
                visible: panel.competing
                spacing: Theme.tiny

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "emoji_events"; size: 52; color: Theme.gold }
                Label { text: "Best"; color: Theme.textMuted }
                Label { id: best; font: Theme.strong }
            }
        }
        ActionButton {
            objectName: "shareScreenShot"
            anchors.bottom: parent.bottom
            width: parent.width
            secondary: true
            icon: "share"
            text: "SHARE"
            onClicked: panel.shareClicked()
        }
    }

    Item {
        id: board
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: home.top; bottomMargin: Theme.medium }
        width: panel.wide ? panel.width - panel.leftWidth - 3 * Theme.margin : panel.leftWidth
        height: home.y - Theme.medium - (panel.wide ? 110 : panel.cardSlot.bottom + Theme.large)

        Label { text: "TODAY'S LEADERBOARD"; font: Theme.overline; color: Theme.gold }
        Panel { anchors.fill: rows; visible: panel.rowCount === 0; color: "#12ffffff" }
        ScrollPanel { id: rows; anchors { fill: parent; topMargin: Theme.large } spacing: Theme.tiny }
        Spinner { id: spinner; anchors.centerIn: rows; visible: false }
        EmptyNotice {
            anchors.centerIn: rows
            visible: panel.rowCount === 0 && !spinner.visible
            icon: "leaderboard"
            title: "No leaderboard to show"
            message: panel.competing ? "Open the leaderboard in the lobby to see where you stand today."
                                     : "This ride was just for fun: scores are not being posted."
        }
    }

    ActionButton {
        id: home
        objectName: "handleHomeScreen"
        anchors { left: board.left; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: board.width * 0.4
        secondary: true
        icon: "home"
        text: "HOME"
        onClicked: panel.homeClicked()
    }
    ActionButton {
        id: restart
        objectName: "OnRestartClicked"
        anchors { left: home.right; leftMargin: Theme.small; right: board.right; bottom: home.bottom }
        icon: "replay"
        text: "RESTART"
        onClicked: panel.restartClicked()
    }
}

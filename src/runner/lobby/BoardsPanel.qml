import QtQuick
import Marlox

// Today's board over the board of all-time bests.
Backdrop {
    id: panel

    required property CMainMenuEventUIPage lobby
    readonly property alias daily: daily
    readonly property alias famZone: famZone

    TopBar { title: "Leaderboard"; backName: "OnLB_backclick"; onBack: panel.lobby.OnLB_backclick() }

    BoardCard {
        id: daily
        y: Theme.topBar
        height: (panel.height - Theme.topBar - 2 * Theme.medium) / 2
        icon: "today"
        accent: Theme.cyan
        title: "Daily"
        hint: "Today's best rides"
    }
    BoardCard {
        id: famZone
        anchors { top: daily.bottom; topMargin: Theme.medium }
        height: daily.height
        icon: "whatshot"
        accent: Theme.pink
        title: "Fam Zone"
        hint: "All-time bests"
        failed: panel.lobby.masterBoardFailed
    }
}

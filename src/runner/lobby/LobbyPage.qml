import QtQuick
import Marlox

CMainMenuEventUIPage {
    id: page

    _m_PageId: UIPage.MAIN_MENU_PAGE
    _m_PageAnimator: animator
    _m_EntryAnimationName: "EVENT_Main_Menu_Entry_Anim"
    _m_event_description: eventCard.description
    _discriptiontext: eventCard.announcement
    _buttglow: play.glow
    _LBbutt: boardsTile
    _Winnerbutt: winnersTile
    _regionButtons: tiles
    _TabColors: Theme.rowColors

    _LeaderBoard_Daily_famzone_Page: boards
    _m_daily_leaderboard_loading: boards.daily.spinner
    _m_masterdump_leaderboard_loading: boards.famZone.spinner
    _m_Dailyleaderboard_parent: boards.daily.rows
    _m_Masterdumpleaderboard_parent: boards.famZone.rows
    _m_Dailyleaderboard_element: rowTemplate
    _m_Masterdumpleaderboard_element: rowTemplate

    _LeaderBoard_Winner_Page: winners
    _m_winner_leaderboard_loading: winners.spinner
    _m_Winnerleaderboard_parent: winners.days
    _m_Winnerboard_element: Component { WinnersDay {} }
    _nodata_panel: winners.emptyNotice
    _m_leftarrow: winners.leftArrow
    _m_rightarrow: winners.rightArrow
    _nextscrollvalue: winners.dayWidth

    Component { id: rowTemplate; BoardRow {} }

    ClipAnimator {
        id: animator

        Clip {
            name: "EVENT_Main_Menu_Entry_Anim"
            length: Theme.entryTime
            Track { target: menu; property: "opacity"; values: [0, 1] }
            Track { target: menu; property: "anchors.bottomMargin"; values: [0, Theme.margin] }
        }
        Clip {
            name: "EVENT_Leaderboard_Winner_Entry_Anim"
            length: Theme.entryTime
            Track { target: winners; property: "opacity"; values: [0, 1] }
        }
        Clip {
            name: "EVENT_Leaderboard_Daily_Entry_Anim"
            length: Theme.entryTime
            Track { target: boards; property: "opacity"; values: [0, 1] }
        }
    }

    Scrim { color: Theme.night }

    // The poster is lifted so that the rider stands clear of the menu.
    Image {
        y: (page.height - 1920) / 2 - (tiles.visible ? 350 : 220)
        width: parent.width
        height: 1920
        // Decoded at the screen's size, and only while the lobby shows: the run needs the memory.
        source: page.visible ? "qrc:/assets/pictures/night_road.jpg" : ""
        sourceSize.width: Window.width
        fillMode: Image.PreserveAspectCrop
    }
    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: 50 + (page.height - 1920) / 4; scale: 0.8 }

    Column {
        id: menu
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: 960
        spacing: Theme.medium

        LobbyEventCard { id: eventCard; width: parent.width }
        LobbyPlayButton { id: play; objectName: "Playclick"; width: parent.width; onClicked: page.Playclick() }

        Row {
            id: tiles

            readonly property real tileWidth: boardsTile.visible ? (menu.width - 2 * spacing) / 3 : (menu.width - spacing) / 2

            spacing: Theme.small

            LobbyTile {
                id: winnersTile
                objectName: "OnWinnerlick"
                width: tiles.tileWidth
                icon: "emoji_events"
                color: Theme.gold
                text: "Winners"
                onClicked: page.OnWinnerlick()
            }
            LobbyTile {
                id: boardsTile
                objectName: "OnLB_click"
                width: tiles.tileWidth
                icon: "format_list_numbered"
                color: Theme.cyan
                text: "Leaderboard"
                onClicked: page.OnLB_click()
            }
            LobbyTile {
                objectName: "GetUserProfile"
                width: tiles.tileWidth
                icon: "stars"
                color: Theme.pink
                text: "Star events"
                onClicked: page.GetUserProfile()
            }
        }
    }

    WinnersPanel { id: winners; lobby: page }
    BoardsPanel { id: boards; lobby: page }
}

import QtQuick
import Marlox

CMainHUDUIPage {
    id: page

    _m_PageId: UIPage.MAIN_HUD_PAGE
    _m_HomeImage: home.overlay
    _m_ProfileImage: profile.overlay
    _m_LBImage: board.overlay
    _m_SettingObject: menu
    _m_InformationObject: information
    _m_backobject: back
    _leaderboardstatus: boardStatus

    Item {
        width: parent.width
        height: Theme.topBar

        IconButton {
            id: menu
            objectName: "OnSettingClick"
            x: Theme.medium
            anchors.verticalCenter: parent.verticalCenter
            icon: "menu"
            onClicked: page.OnSettingClick()
        }
        IconButton {
            id: back
            objectName: "OnBackclick"
            anchors.fill: menu
            visible: false
            icon: "arrow_back"
            onClicked: page.OnBackclick()
        }
        Logo { anchors { centerIn: parent; verticalCenterOffset: -2 } scale: 0.36 }
        IconButton {
            objectName: "OnNotificationClick"
            anchors { right: parent.right; rightMargin: Theme.medium; verticalCenter: parent.verticalCenter }
            icon: "notifications"
            onClicked: page.OnNotificationClick()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tabBar
        color: Theme.night

        Rectangle { width: parent.width; height: 3; color: Theme.line }
        Row {
            HudTab {
                id: home
                objectName: "OnHomeClick"
                width: page.width / 3
                icon: "home"
                text: "Home"
                onClicked: page.OnHomeClick()
            }
            HudTab {
                id: board
                objectName: "OnLeaderBoardClick"
                width: home.width
                icon: "leaderboard"
                text: "Leaderboard"
                onClicked: page.OnLeaderBoardClick()

                Rectangle {
                    id: boardStatus
                    x: parent.width / 2 + 36
                    y: 30
                    width: 24
                    height: 24
                    radius: 12
                    color: Theme.pink
                }
            }
            HudTab {
                id: profile
                objectName: "OnProfileClick"
                width: home.width
                icon: "person"
                text: "Profile"
                onClicked: page.OnProfileClick()
            }
        }
    }

    Panel {
        id: information
        x: Theme.medium
        y: Theme.topBar
        width: 480
        height: 2 * Theme.touch + 3 * Theme.small
        visible: false

        Column {
            anchors.centerIn: parent
            spacing: Theme.small

            ActionButton { objectName: "OnHelpClick"; width: 420; text: "HELP"; onClicked: page.OnHelpClick() }
            ActionButton { objectName: "OnLegalClick"; width: 420; text: "LEGAL"; onClicked: page.OnLegalClick() }
        }
    }
}

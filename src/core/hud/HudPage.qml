import QtQuick
import Marlox

CMainHUDUIPage {
    id: page

    property alias helpIsCurrent: help.current
    property alias legalIsCurrent: legal.current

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
        Logo { anchors.centerIn: parent; scale: 0.36 }
        IconButton {
            objectName: "OnInformationClick"
            anchors { right: bell.left; verticalCenter: parent.verticalCenter }
            icon: "info_outline"
            color: "transparent"
            textColor: Theme.textMuted
            onClicked: page.OnInformationClick()
        }
        IconButton {
            id: bell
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
            anchors.fill: parent

            HudTab { id: home; objectName: "OnHomeClick"; icon: "home"; text: "Home"; onClicked: page.OnHomeClick() }
            HudTab {
                id: board
                objectName: "OnLeaderBoardClick"
                icon: "leaderboard"
                text: "Leaderboard"
                onClicked: page.OnLeaderBoardClick()

                Rectangle { id: boardStatus; x: parent.width / 2 + 32; y: 28; width: 22; height: 22; radius: 11; color: Theme.pink }
            }
            HudTab { id: profile; objectName: "OnProfileClick"; icon: "person"; text: "Profile"; onClicked: page.OnProfileClick() }
            HudTab { id: help; objectName: "OnHelpClick"; icon: "help"; text: "Help"; onClicked: page.OnHelpClick() }
            HudTab { id: legal; objectName: "OnLegalClick"; icon: "gavel"; text: "Legal"; onClicked: page.OnLegalClick() }
        }
    }

    Scrim {
        id: information
        visible: false

        DialogCard {
            id: card
            icon: "emoji_events"
            title: "Celebrity events"
            message: "While an event is live, play its games, check in at its places and show your QR code at its "
                   + "venues. Every task adds to your event score."

            ActionButton {
                objectName: "OnInformationClose"
                width: card.innerWidth
                text: "GOT IT"
                onClicked: page.OnInformationClose()
            }
        }
    }
}

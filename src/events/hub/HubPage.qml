import QtQuick
import Marlox

CCelebrityActivityUIPage {
    id: page

    _m_PageId: UIPage.CELEBRITY_ACTIVITY_PAGE
    _m_PageAnimator: animator
    _m_TimeLeft: dates
    _m_Discription: description
    _m_Celbvideo_image: stage
    _m_Polaride: portrait
    _Time_display_panel: eventWindow
    _NoofQR: qrCount.label
    _NoofCheckIn: checkinCount.label
    _listofactivity: [games, checkins, codes]

    PageAnimator { id: animator; target: page; card: polaroid }
    Backdrop { Rectangle { anchors.fill: parent; color: Theme.night } }

    Picture { id: stage; width: parent.width; height: body.y + Theme.huge }
    Rectangle {
        anchors { fill: stage; bottomMargin: -4 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.7) }
            GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.05) }
            GradientStop { position: 0.7; color: Qt.alpha(Theme.night, 0.45) }
            GradientStop { position: 1; color: Theme.night }
        }
    }

    Rectangle {
        id: polaroid
        anchors { left: body.left; leftMargin: Theme.tiny; bottom: body.top; bottomMargin: Theme.medium + 6 }
        width: 300
        height: 344
        radius: Theme.tiny
        rotation: -4
        antialiasing: true

        Rectangle { anchors.fill: portrait; color: Theme.raised; antialiasing: true }
        Picture { id: portrait; x: 16; y: 16; width: 268; height: 268; antialiasing: true }
        Icon { anchors { horizontalCenter: parent.horizontalCenter; top: portrait.bottom; topMargin: 10 } name: "favorite"; size: 40; color: Theme.pink }
    }
    Column {
        anchors { left: polaroid.right; leftMargin: Theme.large; right: body.right; bottom: polaroid.bottom }
        spacing: Theme.small

        HubTag {
            text: page.live ? "LIVE EVENT" : "BETWEEN EVENTS"
            color: page.live ? Theme.pink : Theme.raised
        }
        Label {
            width: parent.width
            text: page.celebrityName
            font: Theme.display
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideRight
        }
    }

    Column {
        id: body
        anchors { bottom: parent.bottom; bottomMargin: Theme.tabBar + Theme.medium; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.radius
        spacing: Theme.small

        Label {
            id: description
            width: parent.width
            color: Theme.textMuted
            elide: Text.ElideRight
            maximumLineCount: 3
        }
        Row {
            id: eventWindow
            height: 64
            spacing: Theme.tiny

            Icon { name: "schedule"; size: 44; color: Theme.gold }
            Label { id: dates; y: 2; font: Theme.caption }
        }
        HubRow {
            id: games
            _TypeOfTask: CActivity.Game
            _Practice_mode: practice
            _Play_mode: play
            icon: "sports_esports"
            heading: "GAMES"
            blurb: "Pick a game and beat your best"
            accent: Theme.pink

            HubTag { id: play; text: "PLAY"; ink: Theme.success; visible: false }
            HubTag { id: practice; text: "PRACTICE"; ink: Theme.textMuted }
        }
        HubRow {
            id: checkins
            _TypeOfTask: CActivity.Checkin
            icon: "place"
            heading: "CHECK-IN"
            live: page.live
            blurb: "Visit a hotspot to earn points"
            accent: Theme.cyan

            HubTag { id: checkinCount; ink: Theme.cyan; visible: page.counted }
        }
        HubRow {
            id: codes
            _TypeOfTask: CActivity.QR
            icon: "qr_code_2"
            heading: "QR TASK"
            live: page.live
            blurb: "Show your code to a promoter"
            accent: Theme.gold

            HubTag { id: qrCount; ink: Theme.gold; visible: page.counted }
        }
        Row {
            spacing: Theme.small

            ActionButton {
                id: lobby
                objectName: "LeaveEvents"
                width: (body.width - Theme.small) / 2
                icon: "two_wheeler"
                text: "LOBBY"
                secondary: true
                onClicked: page.LeaveEvents()
            }
            ActionButton {
                objectName: "OnVideoRewardclick"
                width: lobby.width
                icon: "play_circle_filled"
                text: "JACKPOT"
                onClicked: page.OnVideoRewardclick()
            }
        }
    }
}

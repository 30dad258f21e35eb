import QtQuick
import Marlox

CCelebrityActivityPage {
    id: page

    component Fade: Clip {
        id: fade

        property Item target
        property bool out: false

        length: Theme.entryTime
        Track { target: fade.target; property: "opacity"; values: fade.out ? [1, 0] : [0, 1] }
    }

    _m_PageId: UIPage.CELEBRITY_ACTIVITY_PAGE
    _m_PageAnimator: animator
    _m_celebrity_name: name
    _m_celebrity_image: portrait
    _m_Celb_Background: stage
    _m_starttime: starts
    _m_endtime: ends
    _m_caps_image: prize
    _m_reward_name: prizeName
    _m_reward_value: prizeCount
    _m_reward_discription: prizeText
    _infinitescrollscript: banners
    _tickerscrollscript: ticker
    _m_lstofImages: [band]
    _maskimage: band
    _tileTemplate: ActivityTile {}
    _m_ActivityPanelParent: tiles.column
    _BaseTab1: Theme.pink
    _BaseTab2: Theme.cyan
    _BaseTab3: Theme.gold
    _TaskObj: taskBody
    _JackpotObj: jackpotBody
    _LeaderboardObj: boardBody
    _taskbutt: taskTab
    _jackpot_butt: jackpotTab
    _lb_butt: boardTab
    _tabAnimator: tabClips
    _taskDrawer: taskDrawer
    _boardDrawer: boardDrawer

    PageAnimator { id: animator; target: page }
    ClipAnimator {
        id: tabClips
        Fade { name: "Celebrity_Activity_Page_Task_Entry"; target: taskBody }
        Fade { name: "Celebrity_Activity_Page_Task_Exit"; target: taskBody; out: true }
        Fade { name: "Celebrity_Activity_Page_Jackpot_Entry"; target: jackpotBody }
        Fade { name: "Celebrity_Activity_Page_Jackpot_Exit"; target: jackpotBody; out: true }
        Fade { name: "Celebrity_Activity_Page_LB_Entry"; target: boardBody }
        Fade { name: "Celebrity_Activity_Page_LB_Exit"; target: boardBody; out: true }
    }

    Backdrop { Rectangle { anchors.fill: parent; color: Theme.night } }
    Picture { id: stage; width: parent.width; height: 450; opacity: 0.3 }
    Picture { id: portrait; x: Theme.radius; y: Theme.topBar + Theme.tiny; width: 210; height: 210; radius: 105 }
    Column {
        anchors { left: portrait.right; right: leave.left; leftMargin: Theme.medium; verticalCenter: portrait.verticalCenter }

        Label { id: name; width: parent.width; font: Theme.title; elide: Text.ElideRight }
        Row {
            spacing: Theme.tiny
            Label { width: 96; text: "From"; font: Theme.caption; color: Theme.textMuted }
            Label { id: starts; font: Theme.caption }
        }
        Row {
            spacing: Theme.tiny
            Label { width: 96; text: "Until"; font: Theme.caption; color: Theme.textMuted }
            Label { id: ends; font: Theme.caption }
        }
    }
    IconButton {
        id: leave
        objectName: "BackClick"
        anchors { right: parent.right; rightMargin: Theme.medium; verticalCenter: portrait.verticalCenter }
        icon: "two_wheeler"
        onClicked: page.BackClick()
    }
    Panel {
        id: band
        anchors.top: stage.bottom
        width: parent.width
        height: ticker.height
        radius: 0

        Ticker { id: ticker; width: parent.width }
    }

    // An open drawer takes the place of the banners and the tabs.
    Column {
        id: middle
        anchors { top: band.bottom; topMargin: Theme.small }
        width: parent.width
        visible: !taskDrawer.open

        TaskBanners { id: banners; width: parent.width; height: 330; visible: !empty }
        Row {
            x: Theme.radius
            width: parent.width - 2 * x

            EventTab { id: taskTab; objectName: "OnNewTaskClick"; text: "Task"; onClicked: page.OnNewTaskClick() }
            EventTab { id: jackpotTab; objectName: "OnNewJackpotClick"; text: "Jackpot"; interactable: false; onClicked: page.OnNewJackpotClick() }
            EventTab { id: boardTab; objectName: "OnNewLeaderboardClick"; text: "Leaderboard"; onClicked: page.OnNewLeaderboardClick() }
        }
    }
    Item {
        anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.radius; bottomMargin: Theme.tabBar + Theme.touch }
        anchors.topMargin: middle.y + (middle.visible ? middle.height + Theme.tiny : 0)

        Item { id: taskBody }
        Item { id: boardBody }

        Item {
            anchors.fill: parent
            visible: taskDrawer.open ? !boardDrawer.open : taskBody.visible
            opacity: taskDrawer.open ? 1 : taskBody.opacity

            ScrollPanel { id: tiles; anchors.fill: parent }
            EmptyNotice {
                anchors.centerIn: parent
                visible: !page.hasTiles
                icon: "event_busy"
                title: "No tasks right now"
                message: "New ones arrive with the next event."
            }
        }
        NoStandings {
            visible: taskDrawer.open ? boardDrawer.open : boardBody.visible
            opacity: taskDrawer.open ? 1 : boardBody.opacity
        }
        Item {
            anchors.fill: parent
            visible: !taskDrawer.open

            Panel {
                id: jackpotBody
                anchors { fill: parent; topMargin: Theme.tiny }

                Picture { id: prize; x: Theme.medium; anchors.verticalCenter: parent.verticalCenter; width: 280; height: 280; radius: Theme.smallRadius }
                Column {
                    anchors { left: prize.right; right: parent.right; margins: Theme.medium; verticalCenter: parent.verticalCenter }
                    spacing: Theme.tiny

                    Label { id: prizeCount; font: Theme.overline; color: Theme.gold }
                    Label { id: prizeName; width: parent.width; font: Theme.heading; elide: Text.ElideRight; maximumLineCount: 2 }
                    Label { id: prizeText; width: parent.width; font: Theme.caption; color: Theme.textMuted; elide: Text.ElideRight; maximumLineCount: 3 }
                    ActionButton { objectName: "OnVideoRewardclick"; icon: "play_arrow"; text: "WATCH"; onClicked: page.OnVideoRewardclick() }
                }
            }
        }
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: Theme.tabBar; horizontalCenter: parent.horizontalCenter }

        DrawerHandle {
            id: taskDrawer
            width: page.width / 2 - Theme.small
            title: "ALL TASKS"
            openName: "OnTaskClick"
            closeName: "OnTaskcloseClick"
            onOpening: page.OnTaskClick()
            onClosing: page.OnTaskcloseClick()
        }
        DrawerHandle {
            id: boardDrawer
            width: taskDrawer.width
            title: "STANDINGS"
            openName: "OnNewLeaderboardClick"
            closeName: "OnLeaderBoardcloseClick"
            onOpening: { page.OnNewLeaderboardClick(); page.OnLeaderBoardClick() }
            onClosing: page.OnLeaderBoardcloseClick()
        }
    }
}

import QtQuick
import Marlox

CLeaderboardUIPage {
    id: page

    component Step: Panel {
        property alias place: number.text

        anchors.bottom: parent.bottom
        width: 220
        radius: Theme.smallRadius
        borderColor: Theme.line

        Label { id: number; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.medium; font: Theme.title; color: Theme.textFaint }
    }

    _m_PageId: UIPage.CELEBRITY_LEADERBOARD_PAGE
    _m_PageAnimator: animator
    _loadingOnLBObj: spinner
    _blank_leaderboard_obj: blank
    _lbElement: EventBoardRow {}
    _lbPar: ground.list.column

    PageAnimator { id: animator; target: page }
    TabScreen { id: ground; title: "Leaderboard" }
    Spinner { id: spinner; anchors.centerIn: parent; visible: false }

    Column {
        id: blank
        anchors.centerIn: parent
        spacing: Theme.large

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "emoji_events"; size: 180; color: Theme.gold }
        Item {
            width: parent.width
            height: 300

            Step { x: 36; height: 220; place: "2" }
            Step { x: 280; height: 330; place: "1" }
            Step { x: 524; height: 150; place: "3" }
        }
        Label { width: 780; text: "No standings to show"; font: Theme.heading; horizontalAlignment: Text.AlignHCenter }
        Label {
            width: 780
            text: "Event rankings come from a games service, and none is connected on this phone. Your points are still being counted."
            color: Theme.textMuted
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

import QtQuick
import Marlox

CheckinElement {
    id: card

    height: 384
    _m_CurAnimator: animator
    _Buttonclick_animator: press
    _bg: face
    _commingsoon_obj: comingSoon
    _AlreadyDoneObj: done
    _checkInButton: button
    _locationInfo: place
    _rewardInfo: reward
    _Task_Image: art.picture

    PageAnimator { id: animator; target: face; card: face }
    ClipAnimator {
        id: press
        Clip { name: "Press"; length: 0.2; Track { target: button; property: "scale"; values: [1, 0.92, 1] } }
    }
    Panel {
        id: face
        anchors.fill: parent
        visible: false
        color: comingSoon.visible ? "#0affffff" : Theme.surface
        borderColor: Theme.line

        Item {
            anchors { fill: parent; margins: Theme.medium }
            visible: !comingSoon.visible

            TaskPicture { id: art; width: 264; height: parent.height; icon: "place" }
            Column {
                id: details
                anchors { left: art.right; leftMargin: Theme.medium; right: parent.right }
                spacing: 6

                Label { id: place; width: parent.width; font: Theme.strong; maximumLineCount: 2; elide: Text.ElideRight }
                Label { id: reward; width: parent.width; font: Theme.caption; color: Theme.gold; elide: Text.ElideRight }
            }
            ActionButton {
                id: button
                objectName: "handleCheckIn"
                anchors { left: details.left; right: parent.right; bottom: parent.bottom }
                visible: interactable
                icon: "near_me"
                text: "CHECK IN"
                onClicked: card.handleCheckIn()
            }
            DoneMark { id: done; anchors { left: details.left; bottom: parent.bottom } visible: false }
        }
        Column {
            id: comingSoon
            anchors.centerIn: parent
            visible: false
            spacing: Theme.tiny

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "schedule"; size: 96; color: Theme.textFaint }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Coming soon"; font: Theme.heading; color: Theme.textMuted }
            Label { text: "No further place near you yet."; font: Theme.caption; color: Theme.textFaint }
        }
    }
}

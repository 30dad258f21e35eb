import QtQuick
import Marlox

CFollowerConfirmationPage {
    id: page

    _m_PageId: UIPage.FOLLOWER_CONFIRMATION_PAGE
    _m_PageAnimator: animator
    _m_celebrity_name: name
    _m_celebrity_image: portrait
    _m_body_text: message
    _m_maskimage: ring
    _m_followbutton: follow
    _Buttonclick_animator: press
    _m_lstofText: [name]

    PageAnimator { id: animator; target: page; card: card }
    ClipAnimator {
        id: press

        Clip {
            name: "Press"
            length: 0.15
            Track { target: follow; property: "scale"; values: [1, 1.06, 1] }
            ClipEvent { onFired: page.afterAnimationOver() }
        }
        Clip { name: "Idle" }
    }
    Scrim {}

    Panel {
        id: card
        anchors.centerIn: parent
        width: 900
        height: column.height + 2 * Theme.large
        color: Theme.text

        Column {
            id: column
            anchors.centerIn: parent
            width: card.width - 2 * Theme.large
            spacing: Theme.medium

            Panel {
                id: ring
                anchors.horizontalCenter: parent.horizontalCenter
                width: 384
                height: width
                radius: width / 2

                Picture { id: portrait; anchors { fill: parent; margins: Theme.tiny } radius: width / 2 }
            }
            Label {
                id: name
                width: parent.width
                text: "Follow this star?"
                font: Theme.title
                color: Theme.raised
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: message
                width: parent.width
                text: "Follow to take part in their events, do their tasks and win their rewards."
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton { id: follow; objectName: "handleAccept"; width: parent.width; icon: "favorite"; text: "FOLLOW"; onClicked: page.handleAccept() }
            ActionButton {
                objectName: "OnBackClick"
                width: parent.width
                text: "NOT NOW"
                color: Qt.alpha(Theme.purple, 0.1)
                onClicked: page.OnBackClick()
            }
        }
    }
}

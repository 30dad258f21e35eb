import QtQuick
import Marlox

CPoolPlayconfirmationUIPge {
    id: page

    _m_PageId: UIPage.POOLPLAY_CONFIRMATION_PAGE
    _m_PageAnimator: animator
    _m_ExitAnimationName: "Pre_Game_Exit_Anim_1"

    PreGameAnimator { id: animator; target: content }
    Backdrop {}

    Item {
        id: content
        anchors.fill: parent

        TopBar { title: "Ready to play?"; backName: "hide"; onBack: page.hide() }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.medium

            PoolTable { width: parent.width; height: 620 }
            Label {
                width: parent.width
                height: implicitHeight + Theme.medium
                text: "Take the table, or hit the road."
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton { objectName: "PoolPlayClick"; width: parent.width; text: "PLAY POOL"; onClicked: page.PoolPlayClick() }
            ActionButton {
                objectName: "GamePlayClick"
                width: parent.width
                secondary: true
                text: "PLAY BIKE RACE"
                onClicked: page.GamePlayClick()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marlox

CGameplayConfirmationPage {
    id: page

    _m_PageId: UIPage.GAMEPLAY_CONFIRMATION_PAGE
    _m_PageAnimator: animator
    _carousel: cards
    _m_listofdummygames: [bike, pool]
    _m_playbutt: play
    _m_ExitAnimationName: "Pre_Game_Exit_Anim_1"

    Component { id: bike; GameCard { strip: cards; playable: false } }
    Component { id: pool; GameCard { strip: cards; playable: false; pool: true } }

    PreGameAnimator { id: animator; target: content }
    Backdrop {}

    Item {
        id: content
        anchors.fill: parent

        TopBar { id: bar; title: "Ready to play?"; backName: "hide"; onBack: page.hide() }
        CardStrip {
            id: cards
            anchors { top: bar.bottom; topMargin: Theme.small; bottom: play.top; bottomMargin: Theme.small }
            width: parent.width
        }
        ActionButton {
            id: play
            objectName: cards.current === 0 ? "PlayGame" : "InitPoolScene"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            icon: "play_arrow"
            text: "PLAY"
            onClicked: cards.current === 0 ? page.PlayGame() : page.InitPoolScene()
        }
    }
}

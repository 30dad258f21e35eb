import QtQuick
import Marlox

CGameLaunchPage {
    id: page

    _m_PageId: UIPage.GAME_LAUNCH_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: card; card: card }
    TitlePoster {}

    DialogCard {
        id: card
        anchors.verticalCenterOffset: (page.height - height) / 2 - Theme.huge
        color: Theme.purple
        icon: "flag"
        title: "Coming soon"
        message: "The next edition of Marlox Racing is nearly here. Until then, the road is yours to practise on."

        ActionButton {
            objectName: "OnComingSoonClick"
            width: card.innerWidth
            text: "CONTINUE"
            onClicked: page.OnComingSoonClick()
        }
    }
}

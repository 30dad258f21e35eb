import QtQuick
import Marlox

CExitUIPage {
    id: page

    _m_PageId: UIPage.EXIT_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page; card: card; unscaled: true }
    Scrim {}

    DialogCard {
        id: card
        icon: "logout"
        title: "Leaving already?"
        message: "Do you want to quit Marlox Racing?"

        ActionButton {
            objectName: "OnNoClick"
            width: card.innerWidth
            text: "NO, STAY"
            onClicked: page.OnNoClick()
        }
        ActionButton {
            objectName: "OnYesClick"
            width: card.innerWidth
            text: "YES, QUIT"
            secondary: true
            onClicked: page.OnYesClick()
        }
    }
}

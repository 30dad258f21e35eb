import QtQuick
import Marlox

CGooglePlayPage {
    id: page

    _m_PageId: UIPage.GOOGLE_PLAY_REQUIRED_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page; card: card }
    Scrim {}

    DialogCard {
        id: card
        icon: "sports_esports"
        title: "Sign-in required"
        message: "Sign in to the games service on your phone, then open Marlox Racing again."

        ActionButton { objectName: "handleAuthenticate"; width: card.innerWidth; text: "CLOSE THE APP"; onClicked: page.handleAuthenticate() }
    }
}

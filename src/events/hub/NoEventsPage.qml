import QtQuick
import Marlox

// Shown over the lobby when the programme has no celebrity at all.
UIPage {
    id: page

    required property UIManager manager

    _m_PageId: UIPage.MAIN_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page; card: card }
    Scrim {}

    DialogCard {
        id: card
        icon: "event_busy"
        title: "No events just now"
        message: "Our stars are taking a break. Keep racing, and look in again soon."

        ActionButton {
            objectName: "HidePage"
            width: card.innerWidth
            text: "OK"
            onClicked: page.manager.HidePage(UIPage.MAIN_PAGE)
        }
    }
}

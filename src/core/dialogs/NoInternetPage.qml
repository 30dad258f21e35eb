import QtQuick
import Marlox

CNoInternetPage {
    id: page

    _m_PageId: UIPage.NO_INTERNET_PAGE
    _m_PageAnimator: animator
    _m_tryagain_button: again
    _m_maskimage: card

    PageAnimator { id: animator; target: page; card: card; unscaled: true }
    Scrim {}

    DialogCard {
        id: card
        icon: "wifi_off"
        accent: Theme.pink
        title: "No connection"
        message: page.atAttemptLimit ? "We can't reach the race servers. Check your internet connection, then open the app again."
                                     : "We can't reach the race servers. Check your internet connection and try again."

        ActionButton {
            id: again
            objectName: "OnBackClick"
            width: card.innerWidth
            text: page.atAttemptLimit ? "TRY AGAIN LATER" : "TRY AGAIN"
            onClicked: page.OnBackClick()
        }
        ActionButton {
            objectName: "OnoKClick"
            width: card.innerWidth
            text: "QUIT"
            secondary: true
            onClicked: page.OnoKClick()
        }
    }
}

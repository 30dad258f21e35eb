import QtQuick
import Marlox

CLocationPermPage {
    id: page

    _m_PageId: UIPage.LOCATION_PERM_PAGE
    _m_PageAnimator: animator
    _currentDeviceStatusText: card.messageLabel
    _Ok_button: again
    _m_locationpermission: "Allow Marlox Racing to use your location, so that we can find the event tasks near you."
    _m_GPSpermission: "Your phone's location is switched off. Switch it on, and we will carry straight on."

    PageAnimator { id: animator; target: page; card: card }
    Scrim {}

    DialogCard {
        id: card
        icon: "my_location"
        title: "Where are you?"
        accent: Theme.cyan

        ActionButton {
            id: again
            objectName: "OnOkClick"
            width: card.innerWidth
            text: "TRY AGAIN"
            onClicked: page.OnOkClick()
        }
        ActionButton {
            objectName: "OnBackClick"
            width: card.innerWidth
            text: "NOT NOW"
            secondary: true
            onClicked: page.OnBackClick()
        }
    }
}

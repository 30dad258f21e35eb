import QtQuick
import Marlox

CGoogleProfilePrivatePage {
    id: page

    _m_PageId: UIPage.GOOGLE_PROFILE_PRIVATE_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }
    TabScreen { title: "Leaderboard" }

    DialogCard {
        id: card
        icon: "visibility_off"
        title: "Your profile is private"
        message: "Make your games profile public to see the leaderboard and to appear on it."

        ActionButton {
            objectName: "OnPlayServicesLaunchClick"
            width: card.innerWidth
            text: "OPEN THE GAMES APP"
            onClicked: page.OnPlayServicesLaunchClick()
        }
        ActionButton { objectName: "OnHomeClick"; width: card.innerWidth; text: "NOT NOW"; secondary: true; onClicked: page.OnHomeClick() }
    }
}

import QtQuick
import Marlox

CInaformationSettingPage {
    id: page

    component Policy: ButtonWidget {
        property alias icon: card.icon
        property alias title: card.title
        property alias body: card.body

        width: parent.width
        height: card.height

        InfoCard { id: card }
    }

    _m_PageId: UIPage.INFORMATION_SETTINGS_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }

    OverlaySheet {
        title: "Settings"
        onBack: page.OnBackClick()

        Label { text: "THE RULES OF YOUR ACCOUNT"; font: Theme.overline; color: Theme.gold }
        Policy {
            objectName: "OnGlobalTermOfClick"
            icon: "public"
            title: "Global terms of use"
            body: "The app is for your personal use. Play fairly, and keep your account to yourself."
            onClicked: page.OnGlobalTermOfClick()
        }
        Policy {
            objectName: "OnIndiaSupplementalTermsClick"
            icon: "flag"
            title: "India supplemental terms"
            body: "Events, leaderboards and prizes are open to players with an Indian SIM card."
            onClicked: page.OnIndiaSupplementalTermsClick()
        }
        Policy {
            objectName: "OnPrivacyPolicyClick"
            icon: "lock"
            title: "Privacy policy"
            body: "Your profile and your position are used to run the events and to hand out their rewards."
            onClicked: page.OnPrivacyPolicyClick()
        }
        Policy {
            objectName: "OnGlobalPrivacyyPolicyClick"
            icon: "shield"
            title: "Global privacy policy"
            body: "Outside India you ride without an account, and your scores stay on your phone."
            onClicked: page.OnGlobalPrivacyyPolicyClick()
        }
    }
}

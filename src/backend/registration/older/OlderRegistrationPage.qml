import QtQuick
import Marlox

CRegistrationPage {
    id: page

    _m_PageId: UIPage.REGISTRATION_PAGE
    _m_PageAnimator: animator
    _m_MobileNumberText: number
    _policyToggle: terms
    _loginButton: submit
    _codePageHasState: !SceneSettings.olderLayout

    PageAnimator { id: animator; target: sheet }
    PolicyGate { id: gate; _policyToggle: terms; _loginButton: submit }
    TitlePoster {}

    RegistrationSheet {
        id: sheet
        title: "Join the race"
        message: "We will text you a one-time code."

        Label { text: "MOBILE NUMBER"; font: Theme.overline; color: Theme.gold }
        TextBox {
            id: number
            objectName: "m_MobileNumberText"
            width: sheet.innerWidth
            icon: "smartphone"
            placeholder: "Enter 10 Digit Mobile Number"
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
            onClicked: page.OnMobNumberinputfieldclick()
        }
        CheckBox {
            id: terms
            objectName: "OnChangeToggle"
            width: sheet.innerWidth
            text: "I accept the terms and the privacy policy."
            onIsOnChanged: gate.OnChangeToggle(isOn)
        }
        GreyButton { id: submit; objectName: "OnSubmitClick"; width: sheet.innerWidth; text: "SEND CODE"; onClicked: page.OnSubmitClick() }
    }
}

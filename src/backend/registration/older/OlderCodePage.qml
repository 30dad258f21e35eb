import QtQuick
import Marlox

CRegistrationForOTPPage {
    id: page

    _m_PageId: UIPage.REGISTRATION_OTP_PAGE
    _m_PageAnimator: animator
    _m_existing_mob_no: number
    _m_otp_no: code
    _m_valid_otp: valid
    _m_invalid_otp: invalid
    _m_submitbutton: submit

    PageAnimator { id: animator; target: sheet }
    TitlePoster {}

    RegistrationSheet {
        id: sheet
        title: "Check your phone"
        message: "We have texted a code to this number:"

        Label { id: number; font: Theme.heading; color: Theme.gold }
        TextBox {
            id: code
            objectName: "m_otp_no"
            width: sheet.innerWidth
            icon: "sms"
            placeholder: "Enter 4 Digit OTP Number"
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
            onClicked: page.OnOTPinputfieldclick()
        }
        Item {
            width: sheet.innerWidth
            height: 72

            CodeNotice { id: valid; valid: true }
            CodeNotice { id: invalid }
        }
        GreyButton { id: submit; objectName: "OnSubmitClick"; width: sheet.innerWidth; text: "SUBMIT"; onClicked: page.OnSubmitClick() }
        ActionButton {
            objectName: "OnChanegeMobNoClick"
            width: sheet.innerWidth
            secondary: true
            text: "CHANGE NUMBER"
            onClicked: page.OnChanegeMobNoClick()
        }
    }
}

import QtQuick
import Marlox

CRegistrationOTPUIPage {
    id: page

    readonly property int cursor: keys.activeFocus ? field.text.length : -1

    _m_PageId: UIPage.REGISTRATION_OTP_PAGE
    _m_PageAnimator: animator
    _m_OTPNumbers: [first, second, third, fourth]
    _m_Invisibe_inputfield: field
    _InvalidOTP: invalid
    _resendOTP_timer_text: countdown
    _Resend_otp: resend
    _Resend_otp_line: underline

    PageAnimator {
        id: animator
        target: sheet

        Clip {
            name: "Registration_Page_InvalidOTP_Entry_1"
            length: 0.4
            Track { target: sheet; property: "opacity"; values: [1, 1] }
            Track { target: invalid; property: "opacity"; values: [0, 1] }
            Track { target: boxes; property: "anchors.horizontalCenterOffset"; values: [0, -24, 24, -12, 12, 0] }
        }
        Clip {
            name: "Registration_Page_InvalidOTP_Exit_1"
            length: Theme.exitTime
            Track { target: invalid; property: "opacity"; values: [1, 0] }
            Track { target: boxes; property: "anchors.horizontalCenterOffset"; values: [0, 0] }
            ClipEvent { onFired: invalid.visible = false }
        }
    }
    TitlePoster {}

    RegistrationSheet {
        id: sheet
        title: "Check your phone"
        message: "We have texted a code to " + (page.number || "your number") + "."

        InputWidget {
            id: field
            objectName: "m_Invisibe_inputfield"
            width: sheet.innerWidth
            height: boxes.height
            onClicked: page.Invisible_butt_click()
            onTextChanged: page.InvisibleInputfield()
            onFocusRequested: wanted => wanted ? keys.forceActiveFocus() : keys.focus = false
            onVisibleChanged: if (!visible) deactivate()

            Row {
                id: boxes
                anchors.centerIn: parent
                spacing: 48

                CodeDigit { id: first; lit: page.cursor === 0 }
                CodeDigit { id: second; lit: page.cursor === 1 }
                CodeDigit { id: third; lit: page.cursor === 2 }
                CodeDigit { id: fourth; lit: page.cursor === 3 }
            }
            TextInput {
                id: keys
                width: 0
                opacity: 0
                text: field.text
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                cursorDelegate: Item {}
                onTextEdited: field.text = text
            }
        }
        ButtonWidget {
            objectName: "Invisible_butt_click"
            width: sheet.innerWidth
            height: 84
            onClicked: page.Invisible_butt_click()

            Label { anchors.centerIn: parent; text: field.placeholder; font: Theme.caption; color: Theme.textMuted }
            CodeNotice { id: invalid }
        }
        ActionButton { objectName: "OnNextClick"; width: sheet.innerWidth; text: "VERIFY"; onClicked: page.OnNextClick() }
        ActionButton {
            objectName: "OnChanegeMobNoClick"
            width: sheet.innerWidth
            secondary: true
            text: "CHANGE NUMBER"
            onClicked: page.OnChanegeMobNoClick()
        }
        ButtonWidget {
            id: resend
            objectName: "ResendOTP"
            width: sheet.innerWidth
            height: Theme.touch
            onClicked: page.ResendOTP()

            Label {
                id: countdown
                anchors.centerIn: parent
                font: Theme.caption
                color: resend.interactable ? Theme.gold : Theme.textMuted
            }
            Rectangle {
                id: underline
                anchors { left: countdown.left; right: countdown.right; top: countdown.bottom; topMargin: 4 }
                height: 3
                color: Theme.gold
            }
        }
    }
}

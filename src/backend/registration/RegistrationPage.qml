import QtQuick
import Marlox

CRegistrationUIPage {
    id: page

    _m_PageId: UIPage.REGISTRATION_PAGE
    _m_PageAnimator: animator
    _m_MobileNumberText: number
    _m_NameText: name
    _Notification_panel: notice
    _SendaOTP_Butt: next

    PageAnimator { id: animator; target: noticeCard; card: noticeCard }
    TitlePoster {}

    RegistrationSheet {
        id: sheet
        title: "Join the race"
        message: "Tell us who is riding."

        Label { text: "YOUR NAME"; font: Theme.overline; color: Theme.gold }
        TextBox {
            id: name
            objectName: "m_NameText"
            width: sheet.innerWidth
            icon: "person"
            maximumLength: 30
            onClicked: page.OnNameinputfieldclick()
            onAccepted: number.activate()
        }
        Label { text: "MOBILE NUMBER"; font: Theme.overline; color: Theme.gold }
        TextBox {
            id: number
            objectName: "m_MobileNumberText"
            width: sheet.innerWidth
            icon: "smartphone"
            maximumLength: 10
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            onClicked: page.OnMobNumberinputfieldclick()
            onAccepted: page.OnNextClick()
        }
        Item { width: 1; height: Theme.tiny }
        ActionButton { id: next; objectName: "OnNextClick"; width: sheet.innerWidth; text: "NEXT"; onClicked: page.OnNextClick() }
    }

    Scrim {
        id: notice

        DialogCard {
            id: noticeCard
            icon: "confirmation_number"
            title: "Ride for tickets"
            message: "Each day's best riders win. Register with your own mobile number, so that we can reach you."

            ActionButton { objectName: "On_ok_click"; width: noticeCard.innerWidth; text: "OK"; onClicked: page.On_ok_click() }
        }
    }
}

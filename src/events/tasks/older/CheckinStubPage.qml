import QtQuick
import Marlox

CCheckInPage {
    id: page

    _m_PageId: UIPage.CHECKIN_PAGE

    TaskStubCard {
        icon: "place"
        title: "Check-in"
        message: "Pick a place from the event page to check in."
        onBack: page.OnBackClick()
    }
}

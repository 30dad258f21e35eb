import QtQuick
import Marlox

CQRScanPage {
    id: page

    _m_PageId: UIPage.QRCODE_PAGE

    TaskStubCard {
        icon: "qr_code_2"
        title: "QR tasks"
        message: "Pick a QR task from the event page to get your code."
        onBack: page.OnBackClick()
    }
}

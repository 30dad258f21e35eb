import QtQuick
import Marlox

CGenerateQRCodePage {
    id: page

    _m_PageId: UIPage.Generate_QR_Code_Page
    _m_PageAnimator: animator
    _GeneratedImg: code
    _QRFailureObj: failure
    _placeText: place

    PageAnimator { id: animator; target: failure; card: failureCard; entryName: "Common_QR_Failure_PopUP_Entry_1" }
    Backdrop {}

    TaskHeading {
        id: heading
        title: "Your code"
        message: "Let the promoter scan it, then tap Submit."
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: buttons.top }

        Panel {
            anchors.centerIn: parent
            width: 816
            height: place.y + place.height + Theme.large
            color: "white"

            Picture { id: code; x: 48; y: 24; width: 720; height: 720; crop: false }
            Label {
                id: place
                anchors { left: code.left; right: code.right; top: code.bottom }
                font: Theme.strong
                color: Theme.purple
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
    Column {
        id: buttons
        anchors { left: heading.left; right: heading.right; bottom: parent.bottom; bottomMargin: Theme.tabBar + Theme.large }
        spacing: Theme.small

        ActionButton {
            objectName: "handleSubmitOnQRGeneration"
            width: parent.width
            text: "SUBMIT"
            onClicked: page.handleSubmitOnQRGeneration()
        }
        Row {
            spacing: Theme.small

            ActionButton {
                id: later
                objectName: "handleBackOnQRGeneration"
                width: 300
                secondary: true
                text: "LATER"
                onClicked: page.handleBackOnQRGeneration()
            }
            ActionButton {
                objectName: "LoadQRCodeAfterScanClick"
                width: buttons.width - later.width - Theme.small
                secondary: true
                icon: "qr_code_scanner"
                text: "SCAN A CODE"
                onClicked: page.LoadQRCodeAfterScanClick()
            }
        }
    }
    Item {
        id: failure
        anchors.fill: parent

        Scrim {}
        DialogCard {
            id: failureCard
            icon: "hourglass_empty"
            accent: Theme.pink
            title: "Not confirmed yet"
            message: "Ask the promoter to scan your code, then submit it again."

            ActionButton {
                objectName: "handleOnQRFailureTryAgainClick"
                width: failureCard.innerWidth
                text: "TRY AGAIN"
                onClicked: page.handleOnQRFailureTryAgainClick()
            }
        }
    }
}

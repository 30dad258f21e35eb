import QtQuick
import Marlox

CCameraPermissionPage {
    id: page

    _m_PageId: UIPage.CAMERA_PERMISSION_PAGE
    _m_PageAnimator: animator
    _permissionText: card.messageLabel
    _m_CameraPermission: "Allow Marlox Racing to use the camera in your phone's settings. It only reads codes: no picture is kept."

    PageAnimator { id: animator; target: page; card: card }
    Scrim {}

    DialogCard {
        id: card
        icon: "photo_camera"
        title: "Camera needed"
        message: "The scanner needs your camera to read a task's QR code."
        accent: Theme.cyan

        ActionButton {
            objectName: "changeToRequestPermission"
            width: card.innerWidth
            text: "TELL ME HOW"
            onClicked: page.changeToRequestPermission()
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

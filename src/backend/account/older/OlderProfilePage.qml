import QtQuick
import Marlox

CProfilePage {
    id: page

    _m_PageId: UIPage.PROFILE_PAGE
    _m_PageAnimator: animator
    _m_playername: playerName
    _m_pic: avatar.picture

    PageAnimator { id: animator; target: page }
    TabScreen { title: "Profile" }
    CloseButton { objectName: "OnBackClick"; y: Theme.topBar; onClicked: page.OnBackClick() }

    Column {
        anchors.centerIn: parent
        width: 780
        spacing: Theme.large

        Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; width: 480 }
        Label { id: playerName; width: parent.width; font: Theme.title; horizontalAlignment: Text.AlignHCenter }
        ActionButton {
            objectName: "OnChangeDetailsClick"
            width: parent.width
            icon: "edit"
            text: "CHANGE MY DETAILS"
            onClicked: page.OnChangeDetailsClick()
        }
    }
}

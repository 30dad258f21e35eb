import QtQuick
import Marlox

CInformationPage {
    id: page

    _m_PageId: UIPage.INFORMATION_PAGE
    _m_PageAnimator: drawer.animator
    _playerprofile_Image: avatar.picture
    _m_playername: playerName
    _m_backbutton: drawer.backButton

    MenuDrawer {
        id: drawer
        title: "Menu"
        onBack: page.OnBackClick()

        ButtonWidget {
            objectName: "OnProfileClick"
            width: parent.width
            height: 264
            onClicked: page.OnProfileClick()

            Panel { anchors { fill: parent; margins: Theme.medium; topMargin: 0 } color: Theme.raised }
            Avatar { id: avatar; x: 72; y: 36; width: 156 }
            Label { id: playerName; x: 264; y: 62; font: Theme.heading }
            Label { x: 264; y: 126; text: "View profile"; font: Theme.caption; color: Theme.gold }
        }
        MenuEntry { objectName: "OnPrizeClick"; icon: "emoji_events"; text: "Prizes"; onClicked: page.OnPrizeClick() }
        MenuEntry { objectName: "OnTutorialClick"; icon: "play_circle"; text: "Tutorial"; onClicked: page.OnTutorialClick() }
        MenuEntry { objectName: "OnLanguagesClick"; icon: "language"; text: "Languages"; onClicked: page.OnLanguagesClick() }
        MenuEntry { objectName: "OnSettingClick"; icon: "settings"; text: "Settings"; onClicked: page.OnSettingClick() }
        Rectangle { x: Theme.margin; width: parent.width - 2 * x; height: 3; color: Theme.line }
        MenuEntry { objectName: "OnInformationClick"; icon: "info"; text: "Information"; onClicked: page.OnInformationClick() }
        MenuEntry { objectName: "OnHelpClick"; icon: "help"; text: "Help"; onClicked: page.OnHelpClick() }
        MenuEntry { objectName: "OnLegalClick"; icon: "gavel"; text: "Legal"; onClicked: page.OnLegalClick() }
        MenuEntry {
            objectName: "OnTermsAndCondClick"
            icon: "description"
            text: "Terms and conditions"
            onClicked: page.OnTermsAndCondClick()
        }
    }
}

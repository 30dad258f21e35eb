import QtQuick
import Marlox

CInformationSubPage {
    id: page

    _m_PageId: UIPage.INFORMATION_SUB_PAGE
    _m_PageAnimator: drawer.animator

    MenuDrawer {
        id: drawer
        title: "Information"
        onBack: page.OnBackClick()

        MenuEntry { objectName: "Onhelpclick"; icon: "help"; text: "Help"; onClicked: page.Onhelpclick() }
        MenuEntry { objectName: "OnLegalClick"; icon: "gavel"; text: "Legal"; onClicked: page.OnLegalClick() }
        Item { width: 1; height: Theme.medium }
        Label {
            x: Theme.margin
            width: parent.width - 2 * x
            text: "Find out how events, tasks and scores work, and what the app keeps about you."
            color: Theme.textFaint
            font: Theme.caption
        }
    }
}

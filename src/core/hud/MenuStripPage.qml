import QtQuick
import Marlox

CMenuPage {
    id: page

    _m_PageId: UIPage.MENU_PAGE

    IconButton {
        id: menu
        objectName: "OnMenuclick"
        x: Theme.medium
        y: (Theme.topBar - height) / 2
        icon: "menu"
        onClicked: page.OnMenuclick()
    }
    Item {
        id: tickerArea
        anchors { left: menu.right; right: parent.right; margins: Theme.small; verticalCenter: menu.verticalCenter }
        height: 96
        clip: true
    }
}

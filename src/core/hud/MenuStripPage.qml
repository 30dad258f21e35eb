import QtQuick
import Marlox

CMenuPage {
    id: page

    _m_PageId: UIPage.MENU_PAGE
    _tickerscrollscript: ticker

    IconButton {
        id: menu
        objectName: "OnMenuclick"
        x: Theme.medium
        y: (Theme.topBar - height) / 2
        icon: "menu"
        onClicked: page.OnMenuclick()
    }
    Ticker {
        id: ticker
        anchors { left: menu.right; right: parent.right; margins: Theme.small; verticalCenter: menu.verticalCenter }
    }
}

import QtQuick
import Marlox

CForceUpdatePage {
    id: page

    _m_PageId: UIPage.FORCE_UPDATE_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: card; card: card }
    NightRoad {}
    Scrim {}

    DialogCard {
        id: card
        icon: "system_update"
        title: "Time for a pit stop"
        message: "This version of Marlox Racing is out of date. Update it to ride on."

        ActionButton { objectName: "OnOkClick"; width: card.innerWidth; text: "UPDATE"; onClicked: page.OnOkClick() }
    }
}

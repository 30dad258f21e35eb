import QtQuick
import Marlox

CPotraitLoadingPage {
    _m_PageId: UIPage.POTRAIT_LOADING_PAGE

    Backdrop {}
    WaitNotice { anchors.centerIn: parent; text: "Getting your game ready…" }
}

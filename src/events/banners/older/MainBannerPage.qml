import QtQuick
import Marlox

CMainBannerPage {
    id: page

    required property UIManager manager

    _m_PageId: UIPage.MAIN_BANNER_PAGE
    _m_PageAnimator: animator
    _infinitescrollscript: banners

    PageAnimator { id: animator; target: page }
    Backdrop {}

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.large

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "In the spotlight"; font: Theme.title }
        Item {
            width: parent.width
            height: 432

            TaskBanners { id: banners; anchors.fill: parent }
            EmptyNotice {
                anchors.centerIn: parent
                visible: banners.empty
                icon: "view_carousel"
                title: "Nothing featured yet"
                message: "Banners appear here once you have joined an event."
            }
        }
        ActionButton {
            objectName: "HidePage"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "CLOSE"
            secondary: true
            onClicked: page.manager.HidePage(UIPage.MAIN_BANNER_PAGE)
        }
    }
}

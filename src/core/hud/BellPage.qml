import QtQuick
import Marlox

CBellClickUIPage {
    id: page

    _m_PageId: UIPage.BELL_CLICK_PAGE
    _m_PageAnimator: animator
    _Banner_obj: BellBanner {}
    _m_parent: banners
    _celb_ticker_panel: celebrityNews
    _m_celb_tickertext: celebrityNews.bodyLabel
    _home_ticker_panel: homeNews
    _m_home_tickertext: homeNews.bodyLabel

    PageAnimator { id: animator; target: page }

    OverlaySheet {
        title: "Notifications"
        backName: "On_Backclick"
        onBack: page.On_Backclick()

        InfoCard { id: celebrityNews; icon: "star"; title: "From the event" }
        InfoCard { id: homeNews; icon: "campaign"; title: "Marlox news"; accent: Theme.cyan }
        Column { id: banners; width: parent.width; spacing: Theme.small }
    }
    EmptyNotice {
        anchors.centerIn: parent
        visible: !page.hasNews
        icon: "notifications_none"
        title: "You are all caught up"
        message: "News and offers from the event will appear here."
    }
}

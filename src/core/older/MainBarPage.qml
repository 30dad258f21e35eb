import QtQuick
import Marlox

CMainBarPage {
    id: page

    required property UIManager manager
    required property OlderTabs tabs
    readonly property Item bar: bar
    readonly property Item cards: cards
    readonly property list<Item> bottomTabs: [stars, jackpot, wallet, info]

    _m_PageId: UIPage.MAIN_BAR_PAGE
    _m_PageAnimator: animator
    _playerprofile_Image: avatar
    _MidPanel: middle
    _infinitescrollscript: banners
    _tickerscrollscript: ticker
    _Celblist: [first, second, third, fourth, fifth]
    _redMarkers: [stars.red, jackpot.red, info.red, wallet.red]
    _blackMarkers: [stars.black, jackpot.black, info.black, wallet.black]
    _logoEndpos_y: Theme.small
    onVisibleChanged: if (visible) tabs.handleCelebPage()

    PageAnimator { id: animator; target: page }
    Backdrop {}

    TopBar {
        title: "Stars"
        backName: "HidePage"
        onBack: page.manager.HidePage(UIPage.MAIN_BAR_PAGE)

        IconButton {
            objectName: "OnMenuClick"
            anchors { right: profile.left; verticalCenter: parent.verticalCenter }
            icon: "menu"
            onClicked: page.OnMenuClick()
        }
        ButtonWidget {
            id: profile
            objectName: "OnProfileClick"
            anchors { right: parent.right; rightMargin: Theme.medium; verticalCenter: parent.verticalCenter }
            width: Theme.touch
            height: Theme.touch
            onClicked: page.OnProfileClick()

            Picture { id: avatar; anchors { fill: parent; margins: Theme.tiny } radius: width / 2 }
        }
    }
    EmptyNotice {
        anchors.centerIn: parent
        visible: !middle.visible || !first.visible
        icon: "star_border"
        title: middle.visible ? "No stars yet" : "Meet the stars"
        message: middle.visible ? "Open the events from the lobby to meet them." : "They are waiting under the first tab."
    }
    ScrollPanel {
        id: middle
        anchors { fill: parent; topMargin: Theme.topBar; bottomMargin: Theme.tabBar }

        Ticker { id: ticker; width: parent.width; visible: first.visible }
        UI_Home_InfinityScrollScript {
            id: banners
            _ssObj: carousel
            _parentTransformOfElements: carousel.strip
            _scrollElementObj: HomeBanner {}
            _spacingFactor: 2 * height + Theme.small
            width: parent.width
            height: 360
            visible: !empty

            Carousel { id: carousel; anchors.fill: parent }
        }
        Grid {
            id: cards
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: Theme.small

            MainBarCard { id: first; bar: page }
            MainBarCard { id: second; bar: page }
            MainBarCard { id: third; bar: page }
            MainBarCard { id: fourth; bar: page }
            MainBarCard { id: fifth; bar: page }
            CBannerInfoScript {
                id: featured
                _m_Banner_image: face.picture
                _Bannerlink: "2"
                width: 300
                height: 300
                visible: second.visible

                BannerFace {
                    id: face
                    objectName: "OnBannerClick"
                    onClicked: featured.OnBannerClick()

                    Icon { anchors { centerIn: parent; verticalCenterOffset: -Theme.medium } name: "person_add"; size: 96; color: Theme.gold }
                    Label { anchors { centerIn: parent; verticalCenterOffset: Theme.large } text: "Follow Pelumo"; font: Theme.caption }
                }
            }
        }
    }
    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tabBar
        color: Theme.night

        Row {
            anchors.fill: parent

            MainBarTab { id: stars; objectName: "OnCelebrityClick"; icon: "star"; text: "Stars"; onClicked: { page.OnCelebrityClick(); page.tabs.handleCelebPage() } }
            MainBarTab { id: jackpot; objectName: "OnJackpotClick"; icon: "emoji_events"; text: "Jackpot"; onClicked: { page.OnJackpotClick(); page.tabs.handleJackpotPage() } }
            MainBarTab { id: info; objectName: "OnInfoClick"; icon: "info"; text: "Info"; onClicked: { page.OnInfoClick(); page.tabs.handleInfoPage() } }
            MainBarTab { id: wallet; objectName: "OnWalletClick"; icon: "account_balance_wallet"; text: "Wallet"; onClicked: { page.OnWalletClick(); page.tabs.handleWalletPage() } }
        }
    }
}

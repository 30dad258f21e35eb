import QtQuick
import Marlox

// The older main bar with its two tab pages.
Item {
    id: group

    required property UIManager manager
    // Over the event screens, the bar keeps clear of the HUD.
    property bool belowHud: false

    function returnToStars() {
        if (bar.visible) {
            bar.OnCelebrityClick()
            tabs.handleCelebPage()
        }
    }

    anchors { fill: parent; topMargin: belowHud ? Theme.topBar : 0; bottomMargin: belowHud ? Theme.tabBar : 0 }

    OlderTabs {
        id: tabs
        _canvas_bars: bar.bar
        _canvas_celeb: bar.cards
        _bottomCelebButton: bar.bottomTabs[0]
        _bottomJackpotButton: bar.bottomTabs[1]
        _bottomWalletButton: bar.bottomTabs[2]
        _bottomInfoButton: bar.bottomTabs[3]
        _activityButton: prizes.firstButton
        _leaderboardButton: prizes.secondButton
        _activityPage: prizes.firstBody
        _leaderboardPage: prizes.secondBody
        _myticketsButton: tickets.firstButton
        _jackpotLBButton: tickets.secondButton
        _myticketsPage: tickets.firstBody
        _jackpotLBPage: tickets.secondBody
    }

    MainBarPage { id: bar; manager: group.manager; tabs: tabs }

    Item {
        anchors { fill: parent; bottomMargin: bar.visible ? Theme.tabBar : 0 }

        CJackpotPage {
            id: jackpot
            _m_PageId: UIPage.JACKPOT_PAGE
            onVisibleChanged: if (visible) tabs.handleActivityButton()

            TwoPartSheet {
                id: prizes
                title: "Jackpot"
                firstButton { objectName: "handleActivityButton"; text: "THE DRAW"; onClicked: tabs.handleActivityButton() }
                secondButton { objectName: "handleLeaderboardButton"; text: "STANDINGS"; onClicked: tabs.handleLeaderboardButton() }
                onBack: { jackpot.OnBackClick(); group.returnToStars() }

                Marquee { width: parent.width }
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "emoji_events"; size: 300; color: Theme.gold }
                EmptyNotice {
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: "One event, one jackpot"
                    message: "Finish a star's tasks while their event is live. The best event scores share the jackpot."
                }
            }
        }
        CWalletPage {
            id: wallet
            _m_PageId: UIPage.WALLET_PAGE
            onVisibleChanged: if (visible) tabs.handlemyticketsButton()

            TwoPartSheet {
                id: tickets
                title: "Wallet"
                firstButton { objectName: "handlemyticketsButton"; text: "MY TICKETS"; onClicked: tabs.handlemyticketsButton() }
                secondButton { objectName: "handleJackpotLBButton"; text: "WINNERS"; onClicked: tabs.handleJackpotLBButton() }
                onBack: { wallet.OnBackClick(); group.returnToStars() }

                TicketStrip { width: parent.width }
                EmptyNotice {
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: "Five draws to come"
                    message: "Every event ends in a draw. Finish its tasks to take part."
                }
            }
        }
    }
}

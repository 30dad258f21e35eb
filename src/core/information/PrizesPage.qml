import QtQuick
import Marlox

CPrizesPage {
    id: page

    _m_PageId: UIPage.PRIZES_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }

    OverlaySheet {
        title: "Prizes"
        onBack: page.OnBackClick()

        Panel {
            width: parent.width
            height: jackpot.height + 2 * Theme.large
            color: Theme.gold

            Column {
                id: jackpot
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.large
                spacing: Theme.tiny

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "emoji_events"; size: 200; color: Theme.purple }
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: "The event jackpot"; font: Theme.title; color: Theme.purple }
                Label {
                    width: parent.width
                    text: "Every event has a top prize for its best fans. Your profile shows the one you are playing for."
                    color: Theme.purple
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Article {
            sections: [
                ["place", "Check-in rewards", "Each place has a reward of its own, named on its card. It is yours as soon as you check in, while stocks last."],
                ["qr_code", "Venue rewards", "Show your code at a partner venue and collect that venue's treat, along with bonus points."],
                ["two_wheeler", "Daily winners", "The best riders of each day join the list of winners in the racing lobby."]
            ]
        }
    }
}

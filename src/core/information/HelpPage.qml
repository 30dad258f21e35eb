import QtQuick
import Marlox

CHelpPage {
    id: page

    _m_PageId: UIPage.HELP_PAGE
    _m_PageAnimator: animator
    _content: ground.list

    PageAnimator { id: animator; target: page }

    TabScreen {
        id: ground
        title: "Help"

        Article {
            sections: [
                ["star", "What is a celebrity event?",
                 "For a limited time one celebrity hosts a set of tasks. Each check-in and QR task you finish adds to your event score. Between events you can still play the games for practice."],
                ["two_wheeler", "How do I score in the race?",
                 "Speed earns points and near misses earn time. Your best run of the day goes on the daily leaderboard, so try as often as you like."],
                ["place", "How does a check-in work?",
                 "Choose a place from the check-in list and go there. When the map shows that you are inside the zone, confirm to collect your points and your reward."],
                ["qr_code", "How does a QR task work?",
                 "Choose a venue from the QR list and show your code to the promoter there. Once they have confirmed it, tap Submit."],
                ["my_location", "Why does the app ask for my location?",
                 "To find the tasks near you, to confirm your check-ins and to fill in your city. If you see no tasks, make sure that location is switched on."],
                ["wifi_off", "I lost my connection during a task",
                 "The result stays on your phone and is sent the next time you open the events, for as long as that event is live."],
                ["edit", "How do I change my details?",
                 "Open the Profile tab and tap Edit profile."]
            ]
        }
    }
    CloseButton { y: Theme.topBar; visible: page.overlay; onClicked: page.OnCloseClick() }
}

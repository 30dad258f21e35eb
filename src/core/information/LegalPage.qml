import QtQuick
import Marlox

CInformationLegalPage {
    id: page

    _m_PageId: UIPage.INFORMATION_LEGAL_PAGE
    _m_PageAnimator: animator
    _content: ground.list

    PageAnimator { id: animator; target: page }

    TabScreen {
        id: ground
        title: "Legal"

        Article {
            sections: [
                ["verified_user", "What we store",
                 "Your mobile number, which is your player id; the name, age, gender and city that you enter; your favourite celebrity; and your scores, tasks and rewards."],
                ["place", "Your location",
                 "Your position is read only with your permission. It is used to list nearby tasks and confirm check-ins, and is sent along with your profile."],
                ["visibility", "What others can see",
                 "Your player name and your scores appear on the leaderboards and in the list of winners."],
                ["insights", "Analytics and adverts",
                 "The app records events such as launches and finished runs, so that it can be improved. It may show an advert between runs."],
                ["warning", "Ride safely",
                 "Marlox Racing is a game. Never copy its riding on a real road, and never play while you ride or drive."],
                ["copyright", "Rights and licences",
                 "The celebrities in this app are fictional. The app uses Qt, OpenAL Soft, zxing-cpp, nlohmann-json and the Inter, League Spartan and Material Icons fonts, each under its own licence."]
            ]
        }
    }
    CloseButton { y: Theme.topBar; visible: page.overlay; onClicked: page.OnCloseClick() }
}

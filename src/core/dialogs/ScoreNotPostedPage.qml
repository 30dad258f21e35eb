import QtQuick
import Marlox

CScorenotpostedUIPage {
    id: page

    _m_PageId: UIPage.SCORE_NOT_POSTED_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page; card: card }
    Scrim {}

    DialogCard {
        id: card
        icon: "cloud_off"
        accent: Theme.pink
        title: "Score not posted"
        message: "Your score did not reach the leaderboard. Please try the task again in a little while."

        ActionButton { objectName: "Onok_click"; width: card.innerWidth; text: "OK"; onClicked: page.Onok_click() }
    }
}

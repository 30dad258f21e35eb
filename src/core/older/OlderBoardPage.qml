import QtQuick
import Marlox

CCelebrityLeaderBoardPage {
    id: page

    _m_PageId: UIPage.CELEBRITY_LEADERBOARD_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }
    Backdrop {}
    TopBar { y: Theme.topBar; title: "Leaderboard"; backName: "OnBackClick"; onBack: page.OnBackClick() }
    NoStandings {}
}

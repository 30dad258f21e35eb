import QtQuick
import Marlox

CInformationTermsandcondPage {
    id: page

    _m_PageId: UIPage.INFORMATION_TERMS_AND_CONDITION_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }

    OverlaySheet {
        title: "Terms and conditions"
        onBack: page.OnBackClick()

        Article {
            sections: [
                ["", "1. Taking part", "Taking part is free. You need a mobile number of the event region, and may hold one account. If you are under 18, ask a parent or guardian first."],
                ["", "2. Events", "An event runs between the times shown on its page, by the clock of our servers. A task finished outside those times does not count."],
                ["", "3. Scores", "Of your runs only the best counts on a leaderboard. A check-in counts once you are at its place, and a QR task once the promoter has confirmed it."],
                ["", "4. Rewards", "Rewards are limited, are given in the order in which they are claimed, and cannot be exchanged for cash or passed on."],
                ["", "5. Fair play", "A changed app, a false position or somebody else's code may cost you your scores and rewards."],
                ["", "6. Changes", "We may change, pause or end an event. The notification panel will tell you when we do."]
            ]
        }
    }
}

import QtQuick
import Marlox

CSplashScreenUIPage {
    id: page

    _m_PageId: UIPage.SPLASH_SCREEN_PAGE
    _m_PageAnimator: ClipAnimator {
        parent: page
        Clip {
            name: "Entry"
            length: 0.7
            Track { target: poster.logo; property: "opacity"; values: [0, 1]; end: 0.4 }
            Track { target: poster.logo; property: "anchors.horizontalCenterOffset"; values: [-240, 0] }
        }
    }

    TitlePoster { id: poster }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.huge }
        text: "RIDE CLOSE. RIDE LONGER."
        font: Theme.overline
        color: Theme.textMuted
    }
}

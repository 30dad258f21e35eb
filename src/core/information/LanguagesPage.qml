import QtQuick
import Marlox

CLanguagePage {
    id: page

    _m_PageId: UIPage.INFORMATION_LANGUAGES_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }

    OverlaySheet {
        title: "Languages"
        onBack: page.OnBackClick()

        InfoCard { icon: "check_circle"; title: "English"; body: "The language of the app"; borderColor: Theme.gold }
        InfoCard {
            icon: "translate"
            accent: Theme.textFaint
            title: "Other languages"
            body: "This version is in English only. Event news and tasks appear as their hosts wrote them."
        }
    }
}

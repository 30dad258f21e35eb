import QtQuick
import Marlox

CTouchtostartUIPage {
    id: page

    _m_PageId: UIPage.TOUCH_TO_START_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: prompt; card: prompt }
    TitlePoster {}

    ButtonWidget { objectName: "OnTouchClick"; anchors.fill: parent; onClicked: page.OnTouchClick() }

    Panel {
        id: prompt
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.huge }
        width: words.width + 2 * Theme.large
        height: 132
        radius: height / 2
        color: Qt.alpha(Theme.gold, 0.1)
        borderColor: Theme.gold

        Row {
            id: words
            anchors.centerIn: parent
            spacing: Theme.small

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "touch_app"; size: 64; color: Theme.gold }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "TOUCH TO START"; font: Theme.button }
        }
    }
}

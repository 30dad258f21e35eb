import QtQuick
import Marlox

CLoadingPage {
    id: page

    _m_PageId: UIPage.LOADING_PAGE

    TitlePoster {}

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.huge }
        spacing: Theme.small
        visible: !page.covered

        Spinner { size: 72 }
        Label { anchors.verticalCenter: parent.verticalCenter; text: "Warming up the engine…"; color: Theme.textMuted }
    }
}

import QtQuick
import Marlox

CStartPage {
    id: panel

    required property Runner_SceneManager runner

    anchors.fill: parent
    _m_RunnerSceneManager: runner
    _favCelbImage: poster.picture

    CelebrityPoster { id: poster; onBackClicked: panel.runner.leaveForGameSelection() }

    Column {
        anchors { right: parent.right; rightMargin: Theme.huge; verticalCenter: parent.verticalCenter }
        width: 720
        spacing: Theme.large

        Logo { anchors.horizontalCenter: parent.horizontalCenter; scale: 0.84 }
        Label {
            width: parent.width
            text: "Beat the clock through the city traffic. The closer you pass, the longer you ride."
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        ActionButton { objectName: "OnPlayButtonClick"; width: parent.width; icon: "play_arrow"; text: "PLAY"; onClicked: panel.OnPlayButtonClick() }
    }
}

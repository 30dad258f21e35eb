import QtQuick
import Marlox

CTournamentVideoRewardPage {
    id: page

    _m_PageId: UIPage.TOURNAMENT_MEGA_VIDEOREWARD_PAGE
    _m_PageAnimator: animator
    _crossbutt: close
    _m_Loading: video.spinner

    PageAnimator { id: animator; target: page }

    VideoScreen {
        id: video
        title: "The tournament"
        note: close.visible ? "" : "You can close this page when the video ends."
        source: "qrc:/assets/videos/tournament.webm"
        playOnEnable: true
    }
    Connections {
        target: video.player
        function onReadyToStart() { page.OnVideoReadyToStart() }
        function onStarted() { page.OnVideoStarted() }
        function onPaused() { page.OnVideoPaused() }
        function onFinished() { page.OnVideoFinished() }
    }
    CloseButton { id: close; onClicked: page.OnCloseClick() }
}

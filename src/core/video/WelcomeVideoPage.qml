import QtQuick
import Marlox

CWelcomeVideoRewardPage {
    id: page

    _m_PageId: UIPage.WELCOME_VIDEOREWARD_PAGE
    _m_PageAnimator: animator
    _crossbutt: close
    _m_Loading: video.spinner

    PageAnimator { id: animator; target: page }

    VideoScreen {
        id: video
        title: "Welcome"
        note: close.visible ? "" : "Your event opens when the video ends."
        source: "qrc:/assets/videos/welcome.webm"
        playOnEnable: true
    }
    Connections {
        target: video.player
        function onReadyToStart() { page.OnVideoReadyToStart() }
        function onStarted() { page.OnVideoStarted() }
        function onPaused() { page.OnVideoPaused() }
        function onFinished() { page.OnVideoFinished() }
    }
    CloseButton { id: close; objectName: "OnBackClick"; onClicked: page.OnBackClick() }
}

import QtQuick
import Marlox

CVideoPlayer {
    id: page

    _m_PageId: UIPage.CELEBRITY_PAGE
    _m_PageAnimator: animator
    _videoPlayer: video.player

    PageAnimator { id: animator; target: page }
    VideoScreen { id: video; title: "Celebrity video"; spinner.visible: video.player.progress === 0 }
    CloseButton { objectName: "OnBackClick"; onClicked: page.OnBackClick() }
}

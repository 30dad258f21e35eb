import QtQuick
import Marlox

CInstructionVideoRewardPage {
    id: page

    _m_PageId: UIPage.INSTRUCTION_VIDEOREWARD_PAGE
    _m_PageAnimator: animator

    PageAnimator { id: animator; target: page }
    VideoScreen { id: video; title: "How to play"; spinner.visible: video.player.progress === 0 }
    StreamVideo { _videoPlayer: video.player }
    CloseButton { objectName: "OnBackClick"; onClicked: page.OnBackClick() }
}

import QtQuick
import Marlox

// A star on the main bar. Picking one makes them the favourite.
CCelebrityInfo {
    id: card

    required property CMainBarPage bar
    property int star: 0

    _page: bar
    _m_CurAnimator: animator
    width: 300
    height: 300
    visible: star > 0
    onAssigned: star = _m_favouriteCeleID

    PageAnimator { id: animator; target: button; card: button }
    ButtonWidget {
        id: button
        objectName: "OnFollowClick"
        anchors.fill: parent
        onClicked: {
            card.OnFollowClick()
            card.bar.PlayExitAnimation()
        }

        Picture {
            anchors.fill: parent
            radius: Theme.radius
            source: card.star > 0 ? `:/assets/pictures/celebrities/${card.star}_portrait.png` : ""
        }
    }
}

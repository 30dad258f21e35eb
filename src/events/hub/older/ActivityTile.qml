import QtQuick
import Marlox

ActivityScript {
    id: tile

    _playButton: play
    _scanButton: scan
    _checkInButton: checkIn
    _m_activity_title: title
    _m_activity_discription: description
    _m_play_activity_image: gameIcon
    _m_scan_activity_image: qrIcon
    _m_map_activity_image: placeIcon
    _maskimage: ground
    _BaseTabImage: tab
    _m_CurAnimator: animator
    width: parent.width
    height: 180

    PageAnimator { id: animator; target: ground; card: ground }

    Panel {
        id: ground
        anchors.fill: parent
        radius: Theme.smallRadius
        borderColor: Theme.line

        Panel {
            id: tab
            x: Theme.small
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 132
            radius: Theme.small
            color: Theme.textFaint

            Icon { id: gameIcon; anchors.centerIn: parent; name: "sports_esports"; color: Theme.night }
            Icon { id: qrIcon; anchors.centerIn: parent; name: "qr_code_2"; color: Theme.night }
            Icon { id: placeIcon; anchors.centerIn: parent; name: "place"; color: Theme.night }
        }
        Column {
            anchors { left: tab.right; right: play.left; margins: Theme.small; verticalCenter: parent.verticalCenter }

            Label { id: title; width: parent.width; font: Theme.strong; elide: Text.ElideRight }
            Label {
                id: description
                width: parent.width
                font: Theme.caption
                color: Theme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        TileButton { id: play; onClicked: tile.OnTaskClick() }
        TileButton { id: scan; text: "Scan"; onClicked: tile.OnTaskClick() }
        TileButton { id: checkIn; text: "Check in"; onClicked: tile.OnTaskClick() }
    }
}

import QtQuick
import Marlox

CAvtarProfilePicInfo {
    id: tile

    _m_pic: avatar.picture

    width: 150
    height: 150

    ButtonWidget {
        objectName: "OnAvatarPicClick"
        anchors.fill: parent
        onClicked: tile.OnAvatarPicClick()

        Avatar { id: avatar; width: parent.width; border.color: tile.selected ? Theme.gold : "transparent"; opacity: tile.selected ? 1 : 0.6 }
    }
}

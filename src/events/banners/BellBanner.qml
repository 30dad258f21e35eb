import QtQuick
import Marlox

CBannerInfoscript {
    _m_Baneer_image: picture

    width: parent?.width ?? 0
    height: width / Math.max(1.5, picture.aspectRatio)

    Panel { anchors.fill: parent; radius: Theme.smallRadius }
    Picture { id: picture; anchors.fill: parent; radius: Theme.smallRadius }
}

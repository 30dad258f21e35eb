import QtQuick
import Marlox

CBannerInfoscript {
    id: banner

    _m_Banner_image: face.picture
    width: parent?.width ?? 0
    height: width / Math.max(1.5, face.picture.aspectRatio)

    BannerFace { id: face; objectName: "Bannerclick"; onClicked: banner.Bannerclick() }
}

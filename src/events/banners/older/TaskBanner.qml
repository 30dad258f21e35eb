import QtQuick
import Marlox

CCelebrityBannerInfoScript {
    id: banner

    _m_Banner_image: face.picture
    width: 2 * height
    height: parent.height

    BannerFace { id: face; objectName: "Bannerclick"; onClicked: banner.Bannerclick() }
}

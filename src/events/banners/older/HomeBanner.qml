import QtQuick
import Marlox

UI_HomeBanner_InfinityScrollElementScript {
    id: banner

    _m_Banner_image: face.picture
    width: 2 * height
    height: parent.height

    BannerFace { id: face; objectName: "OnBannerClick"; onClicked: banner.OnBannerClick() }
}

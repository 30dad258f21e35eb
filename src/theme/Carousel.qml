import QtQuick
import Marlox

// A snapping strip. Rules place their items in `strip` and hand them over with setItems.
CarouselWidget {
    id: carousel

    readonly property Item strip: view.contentItem

    moving: view.moving
    onOffsetChanged: if (view.contentX !== offset) view.contentX = offset

    Flickable {
        id: view
        anchors.fill: parent
        clip: true
        leftMargin: -carousel.firstOffset
        contentWidth: carousel.lastOffset + width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        flickDeceleration: 6000
        onContentXChanged: carousel.offset = contentX
    }
}

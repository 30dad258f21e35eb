import QtQuick
import Marlox

UI_Celb_InfinityScrollScript {
    _ssObj: carousel
    _parentTransformOfElements: carousel.strip
    _scrollElementObj: TaskBanner {}
    _spacingFactor: 2 * height + Theme.small

    Carousel { id: carousel; anchors.fill: parent }
}

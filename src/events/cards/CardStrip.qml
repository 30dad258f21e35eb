import QtQuick
import Marlox

CardCarousel {
    id: strip

    readonly property real cardWidth: 816
    readonly property real cardHeight: panel.height
    readonly property int current: panel.current

    _ssObj: panel
    _parentTransformOfElements: panel.strip
    _circle_Parent: dots
    _spacingFactor: cardWidth + Theme.medium
    _circle_element: CCircleelement {
        width: lit.visible ? 54 : 18
        height: 18
        _m_active: lit
        _m_deactive: dim

        Rectangle { id: lit; anchors.fill: parent; radius: 9; color: Theme.gold; visible: false }
        Rectangle { id: dim; anchors.fill: parent; radius: 9; color: Theme.textFaint }
    }

    Carousel { id: panel; width: strip.width; height: strip.height - 84 }
    Row {
        id: dots
        anchors { horizontalCenter: parent.horizontalCenter; top: panel.bottom; topMargin: Theme.medium }
        spacing: 15
    }
}

import QtQuick
import Marlox

CDaywiseLBelement {
    _Date: date
    _m_parent: list.column
    _lbelement: Component { BoardRow { height: 168 } }
    width: 975
    height: parent ? parent.height : 0

    Label {
        id: date
        anchors { centerIn: parent; verticalCenterOffset: (Theme.touch - parent.height) / 2 + 4 }
        width: parent.width - 2 * Theme.touch
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font: Theme.heading
    }
    ScrollPanel {
        id: list
        anchors { fill: parent; topMargin: Theme.touch + Theme.small; leftMargin: Theme.tiny; rightMargin: Theme.tiny }
        spacing: 18
        bottomPadding: Theme.margin
    }
}

import QtQuick
import Marlox

// One tab of the HUD. It looks current while `overlay`, its resting look, is hidden.
ButtonWidget {
    id: tab

    property string icon
    property bool current: !resting.visible
    readonly property alias overlay: resting

    width: parent.width / 5
    height: Theme.tabBar

    Item { id: resting }
    Rectangle {
        anchors.centerIn: glyph
        width: 150
        height: 88
        radius: 44
        color: Theme.gold
        visible: tab.current
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 38
        name: tab.icon
        size: 62
        color: tab.current ? Theme.purple : Theme.textMuted
        scale: tab.pressed ? 0.88 : 1
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: glyph.bottom; topMargin: 24 }
        text: tab.text
        font { family: Theme.caption.family; pixelSize: 30; weight: Font.Medium }
        color: tab.current ? Theme.gold : Theme.textMuted
    }
}

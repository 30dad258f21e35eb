import QtQuick
import Marlox

// One tab of the HUD. It looks current while `overlay`, its resting look, is hidden.
ButtonWidget {
    id: tab

    property string icon
    readonly property alias overlay: resting

    height: Theme.tabBar

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: glyph.verticalCenter }
        width: 168
        height: 88
        radius: 44
        color: Theme.gold
        visible: !resting.visible
    }
    Item { id: resting }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 38
        name: tab.icon
        size: 64
        color: resting.visible ? Theme.textMuted : Theme.purple
        scale: tab.pressed ? 0.88 : 1
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: glyph.bottom; topMargin: 20 }
        text: tab.text
        font: Theme.caption
        color: resting.visible ? Theme.textMuted : Theme.gold
    }
}

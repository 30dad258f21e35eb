import QtQuick
import Marlox

ButtonWidget {
    id: tab

    component Look: Column {
        id: look

        property color ink
        property string icon
        property string text

        width: parent.width
        y: Theme.medium
        spacing: Theme.tiny

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: look.icon; color: look.ink }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: look.text; font: Theme.caption; color: look.ink }
    }

    property string icon
    readonly property Item black: black
    readonly property Item red: red

    width: parent.width / 4
    height: parent.height

    Look { id: black; icon: tab.icon; text: tab.text; ink: Theme.textFaint }
    Look { id: red; icon: tab.icon; text: tab.text; ink: Theme.pink; visible: false }
}

pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// The open list of a Dropdown.
Item {
    id: sheet

    required property DropdownWidget owner
    property string title

    anchors.fill: parent
    z: 900
    visible: owner.open && parent !== owner
    onVisibleChanged: visible ? forceActiveFocus() : focus = false
    Keys.onEscapePressed: owner.open = false

    ButtonWidget {
        objectName: "DropdownClose"
        anchors.fill: parent
        onClicked: sheet.owner.open = false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -radius }
        height: list.y + list.height + radius + Theme.medium

        Label { x: Theme.margin; y: Theme.large; text: sheet.title; font: Theme.heading }

        ScrollPanel {
            id: list
            y: sheet.title === "" ? Theme.medium : 150
            width: parent.width
            height: Math.min(sheet.owner.options.length * Theme.touch, sheet.height * 0.55)
            spacing: 0

            Repeater {
                model: sheet.visible ? sheet.owner.options : []

                ButtonWidget {
                    id: entry

                    required property int index
                    required property string modelData

                    objectName: "DropdownEntry"
                    width: list.width
                    height: Theme.touch
                    text: modelData
                    onClicked: sheet.owner.choose(index)

                    Rectangle { anchors.fill: parent; color: Theme.raised; visible: entry.pressed }
                    Label {
                        x: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.text
                        color: entry.index === sheet.owner.value ? Theme.gold : Theme.text
                    }
                }
            }
        }
    }
}

import QtQuick
import Marlox

// The selected tab is the one that cannot be pressed.
ButtonWidget {
    id: tab

    width: parent.width / 3
    height: Theme.touch

    Label { anchors.centerIn: parent; text: tab.text; font: Theme.strong; color: tab.interactable ? Theme.textMuted : Theme.gold }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.tiny }
        height: tab.interactable ? 3 : 6
        color: tab.interactable ? Theme.line : Theme.gold
    }
}

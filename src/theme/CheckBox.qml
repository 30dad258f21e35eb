import QtQuick
import Marlox

ToggleWidget {
    id: toggle

    property alias text: caption.text

    implicitWidth: 800
    implicitHeight: Math.max(Theme.touch, caption.height)
    opacity: interactable ? 1 : 0.4

    Icon {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        name: toggle.isOn ? "check_box" : "check_box_outline_blank"
        color: toggle.isOn ? Theme.gold : Theme.textMuted
    }
    Label {
        id: caption
        anchors { left: mark.right; leftMargin: Theme.small; right: parent.right; verticalCenter: mark.verticalCenter }
        font: Theme.caption
        color: Theme.textMuted
    }
}

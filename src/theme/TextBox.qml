pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// An input field. `clicked` is a tap on it, and `textChanged` any change.
InputWidget {
    id: box

    property string icon
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    readonly property bool editing: input.activeFocus

    signal accepted

    color: Theme.text
    implicitWidth: 800
    implicitHeight: Theme.touch
    onClicked: activate()
    onFocusRequested: wanted => wanted ? input.forceActiveFocus() : input.focus = false
    onVisibleChanged: if (!visible) deactivate()
    onTextChanged: if (input.text !== text) input.text = text

    FieldFrame { id: frame; icon: box.icon; lit: box.editing; dimmed: !box.interactable }

    Label {
        anchors { left: input.left; right: input.right; verticalCenter: parent.verticalCenter }
        visible: box.text === ""
        text: box.placeholder
        color: Theme.textFaint
        font: Theme.caption
        elide: Text.ElideRight
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: frame.textInset; rightMargin: Theme.medium }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: box.interactable ? box.color : Theme.textMuted
        font: Theme.body
        maximumLength: 40
        readOnly: !box.interactable
        activeFocusOnTab: box.interactable
        // Steady, so that a page being typed on is still a still page.
        cursorDelegate: Rectangle { width: 4; color: Theme.gold; visible: box.editing }
        onTextEdited: box.text = text
        onAccepted: box.accepted()
    }
    MouseArea { anchors.fill: parent; onClicked: if (box.interactable) box.clicked() }
}

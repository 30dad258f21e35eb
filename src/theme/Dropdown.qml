import QtQuick
import Marlox

// A field whose options open in a sheet over the page. `clicked` is the opening, `chosen` the choice.
DropdownWidget {
    id: dropdown

    property string icon
    property string title
    readonly property real textInset: frame.textInset

    function canvas() {
        let item = dropdown
        while (item.parent.parent)
            item = item.parent
        return item
    }

    color: Theme.text
    implicitWidth: 800
    implicitHeight: Theme.touch
    onOpenChanged: sheet.parent = open ? canvas() : dropdown

    FieldFrame { id: frame; icon: dropdown.icon; lit: dropdown.open; dimmed: !dropdown.interactable }

    Label {
        x: frame.textInset
        width: arrow.x - x
        anchors.verticalCenter: parent.verticalCenter
        visible: dropdown.captionVisible
        text: dropdown.caption
        color: dropdown.color
        elide: Text.ElideRight
    }
    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.small; verticalCenter: parent.verticalCenter }
        name: "expand_more"
        color: Theme.textMuted
    }
    DropdownSheet { id: sheet; owner: dropdown; title: dropdown.title }
}

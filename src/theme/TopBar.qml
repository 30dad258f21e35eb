import QtQuick
import Marlox

// A page's title with a back button. `backName` is the name of the handler that `back` calls.
Item {
    id: bar

    property alias title: heading.text
    property alias backName: button.objectName
    readonly property alias backButton: button

    signal back

    anchors { left: parent.left; right: parent.right }
    height: Theme.topBar

    IconButton {
        id: button
        x: Theme.medium
        anchors.verticalCenter: parent.verticalCenter
        visible: objectName !== ""
        icon: "arrow_back"
        onClicked: bar.back()
    }
    Label {
        id: heading
        anchors { centerIn: parent; verticalCenterOffset: 4 }
        width: parent.width - 2 * (Theme.touch + Theme.large)
        font: Theme.heading
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}

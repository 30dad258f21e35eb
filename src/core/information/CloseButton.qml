import QtQuick
import Marlox

// The cross in a page's top right corner.
IconButton {
    objectName: "OnCloseClick"
    anchors { right: parent.right; rightMargin: Theme.medium }
    y: (Theme.topBar - height) / 2
    icon: "close"
}

import QtQuick
import Marlox

// A column that scrolls. Rules add rows to `column`, and set `offset` to 0 for the top.
ScrollWidget {
    id: panel

    default property alias rows: column.data
    readonly property alias column: column
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding

    moving: view.moving
    onOffsetChanged: if (view.contentY !== offset) view.contentY = offset

    // Named, because the default property leads into the column.
    data: [
        Flickable {
            id: view
            anchors.fill: parent
            clip: true
            contentHeight: column.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            onContentYChanged: panel.offset = contentY

            Column { id: column; width: panel.width; spacing: Theme.small }
        },
        Rectangle {
            x: panel.width - width
            y: view.visibleArea.yPosition * panel.height
            width: 8
            height: view.visibleArea.heightRatio * panel.height
            radius: 4
            color: Theme.textFaint
            visible: view.moving && view.contentHeight > panel.height
        }
    ]
}

pragma ComponentBehavior: Bound
import QtQuick
import Marlox

// The destination with its zone, and the device, to scale on an illustrated town.
Item {
    id: view

    required property GMapsInteractor feed
    // Where the destination is drawn, and how far from there the zone and the device may lie.
    property point centre
    property real reach
    property alias light: streets.light

    readonly property color ink: light ? Theme.purple : Theme.text
    readonly property color zoneColor: light ? "#c2185b" : Theme.gold
    readonly property color deviceColor: light ? "#1668e3" : Theme.cyan
    readonly property real deviceKm: Math.hypot(feed.deviceOffset.x, feed.deviceOffset.y)
    readonly property real perKm: reach / Math.max(feed.radiusKm, deviceKm, 0.01)

    anchors.fill: parent
    clip: true

    StreetMap { id: streets; anchors.fill: parent; centre: view.centre; zoom: view.feed.zoom; seed: view.feed.markerName }

    Item {
        x: view.centre.x
        y: view.centre.y

        Rectangle {
            id: zone
            anchors.centerIn: parent
            width: 2 * view.feed.radiusKm * view.perKm
            height: width
            radius: width / 2
            color: Qt.rgba(view.zoneColor.r, view.zoneColor.g, view.zoneColor.b, 0.1)
            border { width: 6; color: view.zoneColor }
        }
        Rectangle {
            anchors { horizontalCenter: zone.horizontalCenter; verticalCenter: zone.top }
            visible: zone.width > 400
            width: zoneName.width + 2 * Theme.small
            height: 60
            radius: 30
            color: view.zoneColor

            Label {
                id: zoneName
                anchors.centerIn: parent
                text: view.feed.radiusKm + " KM ZONE"
                font: Theme.overline
                color: view.light ? Theme.text : Theme.purple
            }
        }
        Row {
            visible: view.feed.locationReceived
            transformOrigin: Item.TopLeft
            rotation: Math.atan2(-view.feed.deviceOffset.y, view.feed.deviceOffset.x) * 180 / Math.PI
            spacing: 18

            Repeater {
                model: Math.ceil(view.deviceKm * view.perKm / 30)
                Rectangle { y: -6; width: 12; height: 12; radius: 6; color: view.deviceColor }
            }
        }
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -12 }
            width: 144
            height: 144

            Rectangle { x: 48; y: 30; width: 48; height: 48; radius: 24; color: "white" }
            Icon { name: "place"; size: 144; color: Theme.pink }
        }
        Rectangle {
            x: view.feed.deviceOffset.x * view.perKm - width / 2
            y: -view.feed.deviceOffset.y * view.perKm - height / 2
            visible: view.feed.locationReceived
            width: 108
            height: 108
            radius: 54
            color: Qt.rgba(view.deviceColor.r, view.deviceColor.g, view.deviceColor.b, 0.3)

            Rectangle { anchors.centerIn: parent; width: 54; height: 54; radius: 27; color: view.deviceColor; border { width: 9; color: "white" } }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
                text: "YOU"
                font: Theme.overline
                color: view.ink
            }
        }
    }
}

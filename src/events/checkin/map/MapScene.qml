import QtQuick
import Marlox

LocationInteractor {
    id: scene

    readonly property point mapCentre: Qt.point(width / 2, (Theme.topBar + sheet.y) / 2)
    readonly property real mapReach: Math.min(width, sheet.y - Theme.topBar) / 2 - 110

    anchors.fill: parent
    _EditorSuccessOnMap: true
    _GMapsObj: feed
    _objectsForGoogleMaps: [nightMap]
    _objectsForSlippyMaps: [paperMap]
    _nonVicObj: notThere
    _VicObj: inZone
    _nerestDistText: distance
    _nerestDestNameText: destination

    GMapsInteractor { id: feed; _locObj: scene }
    Backdrop {}
    MapView { id: nightMap; feed: feed; centre: scene.mapCentre; reach: scene.mapReach }
    MapView { id: paperMap; feed: feed; centre: scene.mapCentre; reach: scene.mapReach; light: true }

    Rectangle { width: parent.width; height: Theme.topBar; color: Theme.purple }
    IconButton {
        objectName: "backclick"
        x: Theme.medium
        y: Theme.topBar + Theme.small
        color: Theme.raised
        icon: "arrow_back"
        onClicked: scene.backclick()
    }
    Label {
        anchors { right: sheet.right; rightMargin: Theme.small; bottom: sheet.top; bottomMargin: Theme.tiny }
        text: "Streets are illustrative"
        font { family: Theme.caption.family; pixelSize: 27 }
        color: paperMap.visible ? Theme.purple : Theme.textMuted
    }
    Panel {
        id: sheet
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.medium; bottomMargin: Theme.tabBar + Theme.medium }
        height: 408
        borderColor: Theme.line

        Item {
            anchors { fill: parent; margins: Theme.medium }

            RoundIcon { id: pin; anchors.verticalCenter: names.verticalCenter; name: "place"; size: 132; accent: Theme.pink }
            Column {
                id: names
                anchors { left: pin.right; leftMargin: Theme.medium; right: parent.right; verticalCenter: parent.top; verticalCenterOffset: 80 }
                spacing: 6

                Label { id: destination; width: parent.width; font: Theme.strong; maximumLineCount: 2; elide: Text.ElideRight }
                Label { id: distance; text: "Finding your position…"; color: Theme.gold }
            }
            Panel {
                id: notThere
                anchors.fill: inZone
                radius: height / 2
                color: "#14ffffff"

                Label { anchors.centerIn: parent; text: "Move into the zone to check in"; color: Theme.textMuted }
            }
            ActionButton {
                id: inZone
                objectName: "succesZone"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                color: Theme.success
                icon: "where_to_vote"
                text: "CHECK IN NOW"
                onClicked: scene.succesZone()
            }
        }
    }
}

import QtQuick
import Marlox

// One side's six popups, staggered so that a quick series stays readable.
Item {
    id: side

    required property point centre
    required property point clock
    readonly property alias first: first.label
    readonly property alias second: second.label
    readonly property alias third: third.label
    readonly property alias fourth: fourth.label
    readonly property alias fifth: fifth.label
    readonly property alias sixth: sixth.label

    function place(slot: int): point {
        return Qt.point(centre.x, centre.y + (slot % 3 - 1) * 160)
    }

    NearMissPopup { id: first; from: side.place(0); to: side.clock }
    NearMissPopup { id: second; from: side.place(1); to: side.clock }
    NearMissPopup { id: third; from: side.place(2); to: side.clock }
    NearMissPopup { id: fourth; from: side.place(3); to: side.clock }
    NearMissPopup { id: fifth; from: side.place(4); to: side.clock }
    NearMissPopup { id: sixth; from: side.place(5); to: side.clock }
}

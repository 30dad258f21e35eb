import QtQuick
import Marlox

// The usual clips of a page: `target` fades, and `card`, when there is one, grows in.
ClipAnimator {
    id: animator

    required property Item target
    property Item card: null
    property string entryName: "Entry"
    property string exitName: "Exit"

    Clip {
        name: animator.entryName
        length: Theme.entryTime
        Track { target: animator.target; property: "opacity"; values: [0, 1] }
        Track { target: animator.card; property: "scale"; values: [0.9, 1]; easing: Easing.OutBack }
    }
    Clip {
        name: animator.exitName
        length: Theme.exitTime
        Track { target: animator.target; property: "opacity"; values: [1, 0] }
        Track { target: animator.card; property: "scale"; values: [1, 0.94] }
    }
}

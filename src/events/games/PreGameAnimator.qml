import QtQuick
import Marlox

// The clips of a confirmation page: it fades on the way back, and is gone at once when the screen turns.
PageAnimator {
    id: animator

    exitName: "Pre_Game_Exit_Anim_1"

    Clip {
        name: "Pre_Game_Exit_Anim_2"
        length: Theme.exitTime
        Track { target: animator.target; property: "opacity"; values: [0, 0] }
    }
}

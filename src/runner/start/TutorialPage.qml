import QtQuick
import Marlox

// Time stands still while this page shows, so it has no clips.
CTutorialUIPage {
    id: page

    readonly property bool wide: width > height

    _m_PageId: UIPage.TUTORIAL_PAGE

    Scrim { color: "#c4150620" }

    Column {
        anchors.centerIn: parent
        spacing: page.wide ? Theme.small : Theme.large

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "HOW TO RIDE"; font: page.wide ? Theme.title : Theme.display }
        Grid {
            columns: page.wide ? 2 : 1
            spacing: Theme.small

            TutorialStep {
                icon: "touch_app"
                title: "Hold to go"
                text: "Keep a finger on the screen to climb through the gears. Let go to slow down."
                keys: ["SPACE"]
            }
            TutorialStep {
                icon: "screen_rotation"
                accent: Theme.cyan
                title: "Tilt to steer"
                text: "Lean the phone to weave through the traffic. One touch of a car ends the run."
                keys: ["←", "→"]
            }
            TutorialStep {
                icon: "timer"
                accent: Theme.success
                title: "Pass close for time"
                text: "You start with 45 seconds. Every near miss adds more."
            }
            TutorialStep {
                icon: "content_cut"
                accent: Theme.pink
                title: "Cut a scissor"
                text: "A near miss on each side within two seconds is worth 20 points."
            }
            TutorialStep {
                icon: "two_wheeler"
                title: "Pull a wheelie"
                text: "Four near misses light the wheelie button: seven seconds of big points."
                keys: ["↑"]
            }
        }
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            height: Theme.touch
            radius: height / 2
            color: Theme.gold

            Label { anchors.centerIn: parent; text: "TOUCH TO START"; font: Theme.button; color: Theme.purple }
        }
    }

    ButtonWidget { objectName: "OnTouchtostart"; anchors.fill: parent; onClicked: page.OnTouchtostart() }
}

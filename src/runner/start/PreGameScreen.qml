import QtQuick
import Marlox

PreGameStartPage {
    id: screen

    component Choice: ButtonWidget {
        id: choice

        property alias icon: glyph.name
        readonly property alias label: label

        width: 358
        height: 216

        Panel { anchors.fill: parent; color: choice.pressed ? Theme.raised : Theme.surface; borderColor: Theme.line }
        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.medium; size: 84; color: Theme.gold }
        Label { id: label; anchors.horizontalCenter: parent.horizontalCenter; y: 134; font: Theme.strong }
    }

    required property Runner_SceneManager runner
    readonly property alias testBuildMark: testBuildMark
    readonly property bool tilt: steering.label.text === "Tilt"

    anchors.fill: parent
    visible: false
    _m_RunnerSceneManager: runner
    _favCelbImage: poster.picture
    _trafficStatusText: traffic.label
    _tiltStatusText: steering.label
    _tempTouchIncreValue: buildUp.value
    _tempTouchDecreValue: letGo.value

    CelebrityPoster { id: poster; onBackClicked: screen.runner.leaveForGameSelection() }

    Column {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 740
        spacing: Theme.small

        Label { text: "Set up your ride"; font: Theme.title }
        Row {
            spacing: Theme.small

            Choice {
                id: traffic
                objectName: "OnTwoWayTrafficClick"
                icon: label.text.startsWith("2") ? "swap_vert" : "arrow_upward"
                onClicked: screen.OnTwoWayTrafficClick()
            }
            Choice { id: steering; objectName: "OnTiltClick"; icon: screen.tilt ? "screen_rotation" : "touch_app"; onClicked: screen.OnTiltClick() }
        }
        Column {
            width: parent.width

            Stepper {
                id: buildUp
                width: parent.width
                handler: "OnTouchDebugClick"
                title: "Touch turn-in"
                onLowered: screen.OnTouchDebugClick(0)
                onRaised: screen.OnTouchDebugClick(1)
            }
            Stepper {
                id: letGo
                width: parent.width
                handler: "OnTouchDebugClick"
                title: "Touch release"
                onLowered: screen.OnTouchDebugClick(2)
                onRaised: screen.OnTouchDebugClick(3)
            }
        }
        ActionButton { objectName: "OnPlayButtonClick"; width: parent.width; icon: "play_arrow"; text: "PLAY"; onClicked: screen.OnPlayButtonClick() }
        Label {
            width: parent.width
            text: (screen.tilt ? "Hold the screen to go, tilt to steer." : "Hold the left or right half to go and steer.")
                  + "\nKeys: Space to go, ← → to steer, ↑ for a wheelie."
            font { family: Theme.caption.family; pixelSize: 30 }
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    HudPlate {
        id: testBuildMark
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.medium }
        width: 300
        height: 72
        visible: false

        Label { anchors.centerIn: parent; text: "TEST BUILD"; font: Theme.overline }
    }
}

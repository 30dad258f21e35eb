import QtQuick
import Marlox

// A page-filling video under a title, with its progress below.
Backdrop {
    property alias title: bar.title
    property alias note: note.text
    readonly property alias player: player
    readonly property alias spinner: spinner
    property alias source: player._source
    property alias playOnEnable: player._playOnEnable

    TopBar { id: bar; backName: "" }
    Picture {
        id: picture
        anchors { fill: parent; topMargin: Theme.topBar; bottomMargin: 240; leftMargin: Theme.medium; rightMargin: Theme.medium }
        crop: false
        radius: Theme.smallRadius
    }
    VideoPlayer { id: player; _image: picture }
    Item {
        anchors.centerIn: picture
        visible: player.progress < 1 && !player.failed

        Spinner { id: spinner; anchors.centerIn: parent }
    }
    EmptyNotice {
        anchors.centerIn: picture
        visible: player.failed
        icon: "videocam_off"
        title: "This video cannot be played"
        message: "Please try again later."
    }
    Panel {
        anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: Theme.margin }
        height: 12
        radius: 6
        color: Theme.line

        Panel { anchors.fill: parent; radius: 6; color: Theme.gold; fillAmount: player.progress }
    }
    Label {
        id: note
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        color: Theme.textMuted
        font: Theme.caption
    }
}

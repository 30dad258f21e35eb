import QtQuick
import Marlox

// A portrait to tap. The page may give it any of the five celebrities.
CCelebrityInfo {
    id: card

    required property CFavouriteCelebrityUIPage picker
    readonly property var names: ["Mr.Qelto", "Pelumo", "Obreck", "Voska", "Zintra"]
    property bool picked: false

    _m_favouriteCeleID: _m_CeleID
    _page: picker
    _m_CurAnimator: animator

    onVisibleChanged: { picked = false; button.opacity = 0 }

    ClipAnimator {
        id: animator

        Clip {
            name: "Entry"
            length: 0.3
            Track { target: button; property: "opacity"; values: [0, 1] }
            Track { target: button; property: "y"; values: [Theme.large, 0] }
        }
    }
    ButtonWidget {
        id: button
        objectName: "OnFollowClick"
        width: card.width
        height: card.height
        scale: pressed ? 0.96 : 1
        onClicked: {
            card.picked = true
            card.OnFollowClick()
            card.picker.OnCelebritySelected()
        }

        Picture {
            anchors { fill: parent; margins: 4 }
            radius: Theme.radius
            source: card._m_CeleID > 0 ? `:/assets/pictures/celebrities/${card._m_CeleID}_portrait.png` : ""
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            border { color: card.picked ? Theme.gold : Theme.raised; width: card.picked ? 9 : 5 }
            gradient: Gradient {
                GradientStop { position: 0.6; color: Qt.alpha(Theme.night, 0) }
                GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.92) }
            }
        }
        Label {
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.medium; bottomMargin: Theme.small + 4 }
            text: card.names[card._m_CeleID - 1] ?? ""
            font: Theme.heading
        }
        Icon {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.medium }
            name: card.picked ? "favorite" : "favorite_border"
            size: 56
            color: card.picked ? Theme.pink : Theme.gold
        }
    }
}

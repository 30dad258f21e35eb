import QtQuick
import Marlox

LeaderboardElement {
    id: row

    _m_CurAnimator: animator
    _SuccessObj: standing
    _FailureObj: failure
    _failureText: failure
    _displayPic: avatar.picture
    _rank: rank
    _name: playerName
    _totalScoreText: score

    width: parent?.width ?? 0
    height: 168

    PageAnimator { id: animator; target: row; card: row }
    Panel { anchors.fill: parent; radius: Theme.smallRadius }

    Row {
        id: standing
        anchors { fill: parent; margins: Theme.small }
        spacing: Theme.small

        Label { id: rank; anchors.verticalCenter: parent.verticalCenter; width: 84; font: Theme.strong; horizontalAlignment: Text.AlignHCenter }
        Avatar { id: avatar; width: 120 }
        Label { id: playerName; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 520; elide: Text.ElideRight }
        Label { id: score; anchors.verticalCenter: parent.verticalCenter; width: 230; color: Theme.gold; horizontalAlignment: Text.AlignRight }
    }
    Label {
        id: failure
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.medium
        visible: false
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}

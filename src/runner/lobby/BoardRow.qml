import QtQuick
import Marlox

// A row as wide as its container. The first three ranks wear a medal.
CLeaderboardelement {
    id: row

    readonly property bool medalled: intRank >= 1 && intRank <= 3 && score.text !== "0"

    _rank: rank
    _name: name
    _totalScoreText: score
    _Mobno: number
    _failureText: congratulation
    _BG: ground
    _SuccessObj: standing
    _FailureObj: congratulation
    width: parent ? parent.width : 0
    height: 116

    Panel { id: ground; anchors.fill: parent; radius: Theme.smallRadius }

    Item {
        id: standing
        anchors { fill: parent; leftMargin: Theme.small; rightMargin: Theme.medium }

        Rectangle {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(132, rank.width + Theme.small)
            height: 72
            radius: 36
            color: row.medalled ? Theme.medals[row.intRank - 1] : "#24000000"

            Label {
                id: rank
                // Some boards pad the rank with blanks on its left.
                anchors { centerIn: parent; horizontalCenterOffset: -4 * Math.max(0, rank.text.indexOf("#")) }
                width: Math.min(implicitWidth, 260)
                elide: Text.ElideRight
                font { pixelSize: 36; weight: Font.Bold; family: Theme.strong.family }
                color: row.medalled ? Theme.purple : Theme.text
            }
        }
        Column {
            anchors {
                left: badge.right; leftMargin: Theme.small
                right: score.left; rightMargin: Theme.small
                verticalCenter: parent.verticalCenter
            }

            Label {
                id: name
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                font { pixelSize: 38; weight: Font.DemiBold; family: Theme.strong.family }
            }
            Label {
                id: number
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                font { pixelSize: 28; family: Theme.caption.family }
                color: Theme.textMuted
            }
        }
        Label {
            id: score
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 4 }
            width: Math.min(implicitWidth, 300)
            elide: Text.ElideRight
            font: Theme.heading
            color: Theme.gold
        }
    }
    Label {
        id: congratulation
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.small
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: 32; weight: Font.Bold; family: Theme.strong.family }
        visible: false
    }
}

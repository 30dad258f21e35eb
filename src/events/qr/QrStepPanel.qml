import QtQuick
import Marlox

Column {
    property alias icon: disc.name
    property alias title: heading.text
    readonly property alias titleLabel: heading
    readonly property alias label: words

    anchors.verticalCenter: parent.verticalCenter
    width: parent.width
    spacing: Theme.small

    RoundIcon { id: disc; anchors.horizontalCenter: parent.horizontalCenter }
    Label {
        id: heading
        width: parent.width
        font: Theme.heading
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Label {
        id: words
        width: parent.width
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}

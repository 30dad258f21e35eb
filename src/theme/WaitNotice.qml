import QtQuick
import Marlox

// A spinner over a line that says what the wait is for.
Column {
    property alias text: caption.text

    spacing: Theme.medium

    Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textMuted }
}

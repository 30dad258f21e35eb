import QtQuick
import Marlox

Backdrop {
    visible: false

    Column {
        anchors.centerIn: parent
        spacing: Theme.large

        Logo { scale: 0.8 }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Back to the start line"; color: Theme.textMuted }
    }
}

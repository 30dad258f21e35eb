import QtQuick
import Marlox

QrScanElement {
    id: card

    _NormalObj: normal
    _AlreadyDoneObj: done
    _scanButton: scan
    _locationInfo: place
    _Step_1_text: step1.label
    _Step_2_text: step2.label
    _Step_3_text: step3.label
    _Task_Image: art.picture

    CardFace {
        card: card

        Item {
            id: normal
            anchors { fill: parent; margins: Theme.medium }

            TaskPicture {
                id: art
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: details.top; bottomMargin: Theme.medium }
                icon: "qr_code_2"
            }
            Column {
                id: details
                anchors { left: parent.left; right: parent.right; bottom: scan.top; bottomMargin: Theme.small }
                spacing: 6

                Label { id: place; width: parent.width; font: Theme.heading; maximumLineCount: 2; elide: Text.ElideRight }
                QrStepLine { id: step1; number: 1 }
                QrStepLine { id: step2; number: 2 }
                QrStepLine { id: step3; number: 3 }
            }
            ActionButton {
                id: scan
                objectName: "OnScanClick"
                anchors { left: parent.left; right: steps.left; rightMargin: Theme.tiny; bottom: parent.bottom }
                icon: "qr_code_2"
                text: "SHOW CODE"
                onClicked: card.OnScanClick()
            }
            IconButton {
                id: steps
                objectName: "OnStepsClick"
                anchors { right: parent.right; bottom: parent.bottom }
                icon: "help_outline"
                interactable: scan.interactable
                onClicked: card.OnStepsClick()
            }
        }
        EmptyNotice {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.large
            visible: !normal.visible
            icon: "emoji_events"
            title: "That's all for this event"
            message: "You have done as many QR tasks as it allows."
        }
        DoneMark { id: done; anchors { right: parent.right; top: parent.top; margins: Theme.large } }
    }
}

import QtQuick
import Marlox

ActivityFeedbackScript {
    id: page

    component Line: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    _m_PageId: UIPage.FEEDBACK_PAGE
    _m_PageAnimator: animator
    _QRAndCheckInPanel: taskPanel
    _gamePlayPanel: gamePanel
    _headerText: header
    _objectiveText: objective
    _objectiveText2: secondLine
    _rewardEarned: reward
    _taskPtsText: points
    _qr_okBtn: taskOk
    _gamseplay_okBtn: gameOk
    _m_Practicemode_text: practice
    _m_maskimage: card
    _m_lstofImages: [prize]

    PageAnimator {
        id: animator
        target: page
        card: card
        entryName: "Gameplayfeedback_PopUP_Entry_Anim_1"
        exitName: "Gameplayfeedback_PopUP_Exit_Anim_1"

        Clip {
            name: "QRAndCheckIn_PopUP_Entry_Anim_1"
            length: 0.5
            Track { target: page; property: "opacity"; values: [0, 1]; end: Theme.entryTime }
            Track { target: card; property: "scale"; values: [0.9, 1]; end: Theme.entryTime; easing: Easing.OutBack }
            Track { target: confetti; property: "spread"; values: [0, 1] }
        }
        Clip {
            name: "QRAndCheckIn_PopUP_Exit_Anim_1"
            length: Theme.exitTime
            Track { target: page; property: "opacity"; values: [1, 0] }
        }
    }
    Scrim {}

    Panel {
        id: card
        anchors.centerIn: parent
        width: 900
        height: column.height + 2 * Theme.large
        borderColor: Theme.line

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.large
            spacing: Theme.small

            Item {
                width: parent.width
                height: 290

                Confetti { id: confetti; anchors.centerIn: medal; visible: taskPanel.visible }
                Rectangle {
                    id: medal
                    anchors.centerIn: parent
                    width: 192
                    height: 192
                    radius: 96
                    color: Theme.gold

                    Icon {
                        anchors.centerIn: parent
                        size: 112
                        color: Theme.purple
                        name: ["qr_code_2", "where_to_vote"][page.curType] ?? "sports_score"
                    }
                }
            }
            Line { id: header; font: Theme.title; visible: text !== "" }
            Line { id: objective; color: Theme.textMuted }
            Line { id: secondLine; font: Theme.strong; visible: text !== "" }

            Column {
                id: taskPanel
                width: parent.width
                topPadding: Theme.small
                spacing: Theme.medium

                Panel {
                    id: prize
                    width: parent.width
                    height: earned.height + 2 * Theme.medium
                    radius: Theme.smallRadius

                    Column {
                        id: earned
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.medium
                        spacing: Theme.tiny

                        Line { text: "POINTS EARNED"; font: Theme.overline; color: Theme.textMuted }
                        Line { id: points; font: Theme.display; color: Theme.gold }
                        Line { id: reward; visible: text !== "" }
                    }
                }
                ActionButton { id: taskOk; objectName: "OnOkClick"; width: parent.width; text: "OK"; onClicked: page.OnOkClick() }
            }
            Column {
                id: gamePanel
                width: parent.width
                visible: false
                spacing: Theme.large

                Line { id: practice; visible: false; text: "Practice games earn no event points."; font: Theme.caption; color: Theme.textFaint }
                ActionButton { id: gameOk; objectName: "OnOkClick"; width: parent.width; text: "OK"; onClicked: page.OnOkClick() }
            }
        }
        IconButton {
            objectName: "handleCloseFeedback"
            anchors { right: parent.right; top: parent.top; margins: Theme.tiny }
            icon: "close"
            onClicked: page.handleCloseFeedback()
        }
    }
}

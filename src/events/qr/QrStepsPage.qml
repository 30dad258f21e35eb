pragma ComponentBehavior: Bound
import QtQuick
import Marlox

CQRNotificationPopupPage {
    id: page

    component StepEntry: Clip {
        length: Theme.entryTime
        Track { target: panels; property: "opacity"; values: [0, 1] }
        Track { target: panels; property: "scale"; values: [0.92, 1] }
    }
    component StepExit: Clip {
        length: Theme.exitTime
        Track { target: panels; property: "opacity"; values: [1, 0] }
        ClipEvent { onFired: page.stepExitAnimationOver() }
    }

    _m_PageId: UIPage.QR_TASK_NOTIFICATIONPOPUP_PAGE
    _m_PageAnimator: animator
    _m_StepAnimator: stepAnimator
    _m_step_panels: [step1, step2, step3]
    _m_Locationname_step1: step1.titleLabel
    _m_task_step1: step1.label
    _m_promoter_step2: step2.label
    _PromoterAction_step3: step3.label
    _FavSprite: favourite.picture

    PageAnimator {
        id: animator
        target: page
        exitName: "QR_Task_Notif_Page_Exit"
        Clip {
            name: "QR_Task_Notif_Page_Exit_2"
            length: Theme.exitTime
            Track { target: page; property: "opacity"; values: [1, 0] }
        }
    }
    ClipAnimator {
        id: stepAnimator
        StepEntry { name: "QR_Task_Notif_Page_Step_1_Entry" }
        StepEntry { name: "QR_Task_Notif_Page_Step_2_Entry" }
        StepEntry { name: "QR_Task_Notif_Page_Step_3_Entry" }
        StepExit { name: "QR_Task_Notif_Page_Step_1_Exit" }
        StepExit { name: "QR_Task_Notif_Page_Step_2_Exit" }
        StepExit { name: "QR_Task_Notif_Page_Step_3_Exit" }
    }
    Backdrop {}
    TopBar { title: "How it works"; backName: "OnNOClick"; onBack: page.OnNOClick() }

    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBar + Theme.tiny }

        TaskPicture {
            id: favourite
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tabs.top; bottomMargin: Theme.small }
            radius: Theme.radius
            icon: "qr_code_2"
        }
        Row {
            id: tabs
            anchors.bottom: panels.top

            Repeater {
                model: [step1, step2, step3]

                ButtonWidget {
                    id: tab

                    required property int index
                    required property Item modelData

                    objectName: "handleOpenTabPanel"
                    width: panels.width / 3
                    height: Theme.touch
                    onClicked: page.handleOpenTabPanel(index + 1)

                    Label {
                        anchors.centerIn: parent
                        text: "STEP " + (tab.index + 1)
                        font: Theme.overline
                        color: tab.modelData.visible ? Theme.gold : Theme.textFaint
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.tiny }
                        height: 9
                        radius: 5
                        color: tab.modelData.visible ? Theme.gold : Theme.line
                    }
                }
            }
        }
        Item {
            id: panels
            anchors.bottom: buttons.top
            width: parent.width
            height: 630

            QrStepPanel { id: step1; icon: "place" }
            QrStepPanel { id: step2; icon: "support_agent"; title: "Find the promoter" }
            QrStepPanel { id: step3; icon: "qr_code_scanner"; title: "Get it confirmed" }
        }
        Item {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.touch

            IconButton {
                id: previous
                objectName: step2.visible ? "step_2no" : "step_3no"
                visible: step2.visible || step3.visible
                icon: "chevron_left"
                onClicked: step2.visible ? page.step_2no() : page.step_3no()
            }
            ActionButton {
                objectName: "OnYesClick"
                anchors { fill: parent; leftMargin: previous.visible ? Theme.touch + Theme.tiny : 0 }
                text: step3.visible ? "SHOW MY CODE" : "NEXT"
                onClicked: page.OnYesClick()
            }
        }
    }
}

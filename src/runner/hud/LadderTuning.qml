import QtQuick
import Marlox

// The legacy mode's debug tuning. It opens from the game-over panel, where a change reaches the next run.
Backdrop {
    id: sheet

    component Setting: Stepper { handler: "DebugGameBalancing" }

    readonly property alias speed: speed.value
    readonly property alias traffic: traffic.value
    readonly property alias interval: interval.value
    readonly property alias carSpeed: carSpeed.value
    readonly property alias carStep: carStep.value
    readonly property alias trafficStep: trafficStep.value
    readonly property alias speedStep: speedStep.value
    readonly property alias steering: steering.value

    signal tuned(int id)

    visible: false

    Column {
        anchors.centerIn: parent
        spacing: Theme.large

        Label { text: "Legacy tuning"; font: Theme.title }
        Grid {
            columns: sheet.width > sheet.height ? 2 : 1
            columnSpacing: Theme.huge

            Setting { id: speed; title: "Top speed at the start"; onLowered: sheet.tuned(0); onRaised: sheet.tuned(1) }
            Setting { id: traffic; title: "Traffic interval"; onLowered: sheet.tuned(2); onRaised: sheet.tuned(3) }
            Setting { id: interval; title: "Seconds between steps"; onLowered: sheet.tuned(4); onRaised: sheet.tuned(5) }
            Setting { id: carSpeed; title: "Car speed"; onLowered: sheet.tuned(6); onRaised: sheet.tuned(7) }
            Setting { id: carStep; title: "Car speed step"; onLowered: sheet.tuned(8); onRaised: sheet.tuned(9) }
            Setting { id: trafficStep; title: "Traffic interval step"; onLowered: sheet.tuned(10); onRaised: sheet.tuned(11) }
            Setting { id: speedStep; title: "Top speed step"; onLowered: sheet.tuned(12); onRaised: sheet.tuned(13) }
            Setting { id: steering; title: "Steering"; onLowered: sheet.tuned(15); onRaised: sheet.tuned(14) }
        }
        ActionButton { objectName: "CloseTuning"; anchors.horizontalCenter: parent.horizontalCenter; width: 480; text: "DONE"; onClicked: sheet.visible = false }
    }
}

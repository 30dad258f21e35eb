import QtQuick
import Marlox.Platform

SystemSheet {
    id: sheet

    required property SimulatedPhone phone

    visible: phone.sharedFile !== ""
    onDismissed: phone.sharedFile = ""

    SystemText { width: parent.width; text: "Share"; font { pixelSize: 56; weight: Font.DemiBold } }
    Picture {
        width: parent.width
        height: Math.min(640, sheet.height - 740)
        crop: false
        source: sheet.phone.sharedFile
    }
    SystemText { width: parent.width; text: sheet.phone.sharedText; font.pixelSize: 32 }
    SystemText { width: parent.width; text: "Saved as " + sheet.phone.sharedFile.split("/").pop(); color: "#6a6872"; font.pixelSize: 26 }
    SystemButton { text: "Close"; onClicked: sheet.dismissed() }
}

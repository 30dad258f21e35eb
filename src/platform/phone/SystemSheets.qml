import QtQuick
import Marlox.Platform

// What the phone itself draws over the app.
Item {
    id: sheets

    required property SimulatedPhone phone

    anchors.fill: parent
    z: 1000

    PermissionPrompt { phone: sheets.phone }

    Toast { phone: sheets.phone }
}

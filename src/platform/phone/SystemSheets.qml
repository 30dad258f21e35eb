import QtQuick
import Marlox.Platform

// What the phone itself draws over the app.
Item {
    id: sheets

    required property SimulatedPhone phone
    required property SimulatedAdverts adverts

    anchors.fill: parent
    z: 1000

    CameraStrip { phone: sheets.phone }

    PermissionPrompt { phone: sheets.phone }

    ShareSheet { phone: sheets.phone }

    Interstitial { service: sheets.adverts }

    Toast { phone: sheets.phone }
}

pragma Singleton
import QtQuick

// Every colour, font and measure of the app, in canvas units: 3 to a dp.
QtObject {
    readonly property color night: "#150620"
    readonly property color purple: "#2b0d3e"
    readonly property color surface: "#3b1656"
    readonly property color raised: "#502173"
    readonly property color line: "#26ffffff"
    readonly property color scrim: "#cc0c0312"
    readonly property color gold: "#fcc702"
    readonly property color pink: "#ff4f8b"
    readonly property color cyan: "#45d9f0"
    readonly property color success: "#3ddc84"
    readonly property color danger: "#ff5a5f"
    readonly property color text: "#ffffff"
    readonly property color textMuted: "#c9b6dc"
    readonly property color textFaint: "#9179a8"
    // A board's rows in turn, and its first three ranks.
    readonly property list<color> rowColors: [surface, "#471b66"]
    readonly property list<color> medals: [gold, "#d9dcec", "#e8a069"]

    readonly property font display: Qt.font({ family: "League Spartan", pixelSize: 132, weight: Font.ExtraBold })
    readonly property font title: Qt.font({ family: "League Spartan", pixelSize: 80, weight: Font.Bold })
    readonly property font heading: Qt.font({ family: "League Spartan", pixelSize: 58, weight: Font.Bold })
    readonly property font body: Qt.font({ family: "Inter", pixelSize: 42 })
    readonly property font strong: Qt.font({ family: "Inter", pixelSize: 42, weight: Font.DemiBold })
    readonly property font caption: Qt.font({ family: "Inter", pixelSize: 34 })
    readonly property font overline: Qt.font({ family: "Inter", pixelSize: 30, weight: Font.Bold, letterSpacing: 3 })
    readonly property font button: Qt.font({ family: "Inter", pixelSize: 44, weight: Font.Bold, letterSpacing: 2 })

    readonly property int tiny: 12
    readonly property int small: 24
    readonly property int medium: 36
    readonly property int large: 60
    readonly property int huge: 96
    readonly property int margin: 60

    readonly property int radius: 48
    readonly property int smallRadius: 30
    readonly property int touch: 144
    // The heights of a page's top bar and of the event screens' tab bar.
    readonly property int topBar: 192
    readonly property int tabBar: 192

    readonly property real entryTime: 0.25
    readonly property real exitTime: 0.15
}

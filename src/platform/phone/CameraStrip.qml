import QtQuick
import Marlox.Platform

// In place of a camera: what is entered here is the text of the code in view.
InputWidget {
    id: strip

    required property SimulatedPhone phone

    objectName: "CameraCode"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 48 }
    height: 144
    visible: phone.readingCodes
    onClicked: input.forceActiveFocus()
    onFocusRequested: wanted => input.focus = wanted
    onVisibleChanged: {
        input.clear()
        input.focus = visible
    }

    Rectangle { anchors.fill: parent; radius: 36; color: "#f4f4f7" }
    SystemText {
        id: hint
        anchors.centerIn: parent
        visible: input.text === ""
        text: "Simulated camera: type a code's text"
        opacity: 0.6
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 48; rightMargin: 48 }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: hint.color
        font: hint.font
        cursorDelegate: Rectangle { width: 4; color: "#3a62b8" }
        onTextEdited: strip.phone.holdUpCode(text)
    }
}

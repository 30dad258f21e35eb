import QtQuick

Text {
    color: "#1c1b20"
    font { family: "Inter"; pixelSize: 44 }
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}

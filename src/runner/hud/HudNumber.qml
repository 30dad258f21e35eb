import QtQuick
import Marlox

Label {
    property int size: 72

    font { family: Theme.body.family; pixelSize: size; weight: Font.Black; italic: true }
    wrapMode: Text.NoWrap
}

import QtQuick
import Marlox

Label {
    id: digit

    property bool lit: false

    width: 174
    height: 198
    font { family: Theme.strong.family; pixelSize: 96; weight: Font.Bold }
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    FieldFrame { z: -1; lit: digit.lit; color: Theme.surface }
}

import QtQuick
import Marlox

// Plain text. It wraps once it is given a width.
TextWidget {
    id: label

    property alias font: glyphs.font
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias wrapMode: glyphs.wrapMode
    property alias elide: glyphs.elide
    property alias maximumLineCount: glyphs.maximumLineCount
    property alias fontSizeMode: glyphs.fontSizeMode
    property alias lineHeight: glyphs.lineHeight
    property alias style: glyphs.style
    property alias styleColor: glyphs.styleColor

    color: Theme.text
    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight

    Text {
        id: glyphs
        width: label.width
        height: verticalAlignment === Text.AlignTop ? undefined : label.height
        text: label.text
        color: label.color
        font: Theme.body
        textFormat: Text.PlainText
        wrapMode: elide === Text.ElideNone || maximumLineCount < 100 ? Text.Wrap : Text.NoWrap
    }
}

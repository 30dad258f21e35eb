import QtQuick
import Marlox

// The surface of a carousel card; it shrinks towards its foot, which keeps the cards' buttons in one row.
Panel {
    id: face

    required property CarouselCard card

    anchors.fill: parent
    borderColor: Theme.line
    transform: Scale { origin.y: face.height; yScale: face.card.heightScale }
}

import QtQuick
import Marlox

// An endless line of news.
UI_TickerScrollInfinityScript {
    _ssObj: drift
    _parentTransformOfElements: line
    _tickerobj: TickerCopy {}
    implicitHeight: 72
    clip: true

    Item { id: line; height: parent.height }
    Item { id: middle; x: parent.width / 2 }
    TickerAutoScroll { id: drift; _panel: line; _centre: middle }
}

#pragma once

#include "core/shell/ui_page.h"
#include "events/tickers/ticker_builder.h"

/// The strip above the favourite picker: the menu button and the celebrity ticker.
class CMenuPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UI_TickerScrollInfinityScript, tickerscrollscript)

public:
    void Init() override { tickerscrollscript->makeelements_forcelbtickertext(); }
    void DeInit() override { tickerscrollscript->clear(); }

    Q_INVOKABLE void OnMenuclick();
};

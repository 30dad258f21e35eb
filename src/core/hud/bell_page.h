/*
 * Declares a panel that builds its banner cards in Init and destroys them in DeInit, with a
 * hasNews property that starts as false.
 */
#pragma once

#include "core/information/overlay_page.h"

class TextWidget;

/// The notification panel: the two ticker texts and the selected celebrity's banners.
class CBellClickUIPage : public OverlayPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, Banner_obj)
    SCENE_REF(QQuickItem, m_parent)
    SCENE_REF(TextWidget, m_celb_tickertext)
    SCENE_REF(TextWidget, m_home_tickertext)
    SCENE_REF(QQuickItem, celb_ticker_panel)
    SCENE_REF(QQuickItem, home_ticker_panel)
    BOUND_PROPERTY(bool, hasNews, setHasNews, false)

public:
    Q_INVOKABLE void On_Backclick() { OnBackClick(); }

    void Init() override;
    void DeInit() override;

    // The cards made by makebanner. DeInit destroys just what is listed here, so a new card must
    // be appended.
    QList<QQuickItem*> ListofAllBanner;

private:
    void maketicker();
    void makebanner();
};

#pragma once

#include "core/shell/ui_page.h"
#include "events/banners/older/banner_carousel.h"

/// The selected celebrity's banners on a page of their own.
class CMainBannerPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UI_Celb_InfinityScrollScript, infinitescrollscript)

public:
    void Init() override { infinitescrollscript->openForPage(); }
    void DeInit() override { infinitescrollscript->clear(); }
};

#pragma once

#include "events/banners/banner_elements.h"

class CBellClickUIPage;

/// One banner of the bell panel. Its link names a task of the selected celebrity.
class CBannerInfoscript : public BannerElement {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Bannerclick() const;

    CBellClickUIPage* page = nullptr;
};

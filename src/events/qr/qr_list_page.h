#pragma once

#include "core/shell/ui_page.h"

class preQrScanScript : public UIPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreQrScanScript)

public:
    void refreshIcons() {}
};

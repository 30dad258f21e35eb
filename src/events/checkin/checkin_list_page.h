#pragma once

#include "core/shell/ui_page.h"

class preCheckinScript : public UIPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreCheckinScript)

public:
    void refreshIcons() {}
};

#pragma once

#include "core/shell/ui_page.h"

class CGenerateQRCodePage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnQRCompletion() {}
    void OnQRFailure() {}
};

#pragma once

#include "core/shell/ui_page.h"

/// This version may no longer be used. The dialog cannot be closed; it only leads to the store.
class CForceUpdatePage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnOkClick();
    /// The back key as OK. Nothing calls it: a forced update cannot be dismissed.
    void ForDeviceback();

    void Init() override;
};

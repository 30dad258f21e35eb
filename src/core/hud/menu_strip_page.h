#pragma once

#include "core/shell/ui_page.h"

/// The strip above the favourite picker: the menu button and the celebrity ticker.
class CMenuPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnMenuclick();
};

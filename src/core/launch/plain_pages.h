/*
 * Gives each page a type of its own for QML, with all behaviour inherited from UIPage.
 */
#pragma once

#include "core/shell/ui_page.h"

// Pages that only show something.

class CSplashScreenUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
};

class CIngameLoading : public UIPage {
    Q_OBJECT
    QML_ELEMENT
};

class CPotraitLoadingPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
};

class CNoInputPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
};

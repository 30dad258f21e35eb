#pragma once

#include "core/shell/ui_page.h"

/// What is left of the first task pages: no flow shows them, and they only lead back.
class TaskStubPage : public UIPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void OnBackClick();
};

class CQRScanPage : public TaskStubPage {
    Q_OBJECT
    QML_ELEMENT
};

class CCheckInPage : public TaskStubPage {
    Q_OBJECT
    QML_ELEMENT
};

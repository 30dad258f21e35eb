#pragma once

#include "core/shell/exit_code_page.h"

/// What the help and legal pages share. Each is the screen of its own state, or an overlay from the menu.
class DocumentPage : public ExitCodePage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void OnBackClick() {}
};

#pragma once

#include "backend/account/city_auto_fill.h"
#include "core/shell/exit_code_page.h"

/// Changes what the sign-up page asked for.
class CEditProfileUIPage : public ExitCodePage, public CityAutoFill {
    Q_OBJECT
    QML_ELEMENT

public:
    void setCityNameUsingAutoFill(const QString& city) override;
};

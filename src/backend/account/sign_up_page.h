#pragma once

#include "backend/account/city_auto_fill.h"
#include "core/shell/ui_page.h"

/// Asks once for the player's name, age, gender and city.
class CSignUpUIPage : public UIPage, public CityAutoFill {
    Q_OBJECT
    QML_ELEMENT

public:
    void setCityNameUsingAutoFill(const QString& city) override;
};

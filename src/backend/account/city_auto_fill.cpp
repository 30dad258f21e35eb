#include "backend/account/city_auto_fill.h"

#include "engine/widgets/controls.h"

void CityAutoFill::setCityNameUsingAutoFill(const QString& city) {
    if (city.isEmpty())
        return;
    cityField().setText(city);
    cityField().setInteractable(false);
}

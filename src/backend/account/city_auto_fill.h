#pragma once

#include <QString>

class InputWidget;

/// A page that takes the user's city from the device's position: the sign-up and the edit pages of every
/// layout. Find it with `dynamic_cast<CityAutoFill*>(GetPagebyID(key))`.
class CityAutoFill {
public:
    virtual ~CityAutoFill() = default;

    /// Fills and locks the city field; an empty city leaves it to the user.
    void setCityNameUsingAutoFill(const QString& city);

protected:
    virtual InputWidget& cityField() = 0;
};

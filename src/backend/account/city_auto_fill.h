#pragma once

#include <QString>

/// A page that takes the user's city from the device's position: the sign-up and the edit pages of every
/// layout. Find it with `dynamic_cast<CityAutoFill*>(GetPagebyID(key))`.
class CityAutoFill {
public:
    virtual ~CityAutoFill() = default;
    virtual void setCityNameUsingAutoFill(const QString& city) = 0;
};

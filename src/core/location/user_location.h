#pragma once

#include <QString>

/// A position in degrees.
struct UserCurrentLocation {
    double Latitude = 0;
    double Longitude = 0;
    QString CityName = {};
};

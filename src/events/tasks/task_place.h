#pragma once

#include <QString>

/// Where a task is done, in degrees.
struct TaskPlace {
    double latitude = 0;
    double longitude = 0;

    /// From a task's `taskLocation`: "LAT,LON" or "LAT;LON". A missing or unreadable part is 0.
    static TaskPlace parse(const QString& taskLocation);

    double distanceInKm(double toLatitude, double toLongitude) const;
};

/// The great-circle distance, computed in single precision like the position fixes.
double getDistanceFromLatLonInKm(double lat1, double lon1, double lat2, double lon2);
double deg2rad(double deg);

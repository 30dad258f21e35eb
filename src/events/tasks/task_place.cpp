/*
 * Reads a position from a task's text and measures its distance to another point with the
 * haversine formula on a sphere.
 */
#include "events/tasks/task_place.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double earthRadiusKm = 6371;
constexpr float radiansPerDegree = 0.017453292F;

double coordinate(const QString& text) {
    const double value = text.toDouble();
    // Tested as a float because the distance is computed in floats: 1e300 fits a double but not a
    // float, and so becomes 0.
    return std::isfinite(float(value)) ? value : 0;
}

} // namespace

TaskPlace TaskPlace::parse(const QString& taskLocation) {
    // A decimal comma would split the number: "48,5;9,25" reads as 48 and 5.
    const QString text = QString(taskLocation).replace(',', ';');
    return {coordinate(text.section(';', 0, 0)), coordinate(text.section(';', 1, 1))};
}

double TaskPlace::distanceInKm(double toLatitude, double toLongitude) const {
    return getDistanceFromLatLonInKm(latitude, longitude, toLatitude, toLongitude);
}

double deg2rad(double deg) {
    return deg * 0.01745329238474369;
}

double getDistanceFromLatLonInKm(double lat1, double lon1, double lat2, double lon2) {
    const float north = std::sin(float(deg2rad(lat2 - lat1)) / 2);
    const float east = std::sin(float(deg2rad(lon2 - lon1)) / 2);
    const float narrowing =
        std::cos(float(lat1) * radiansPerDegree) * std::cos(float(lat2) * radiansPerDegree);
    // Rounding takes the sum past 1 between opposite points, and below 0 across a pole.
    const float a = std::clamp(north * north + narrowing * east * east, 0.0F, 1.0F);
    // Opposite points give `a` = 1, an angle of pi and so about 20015 km.
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * earthRadiusKm;
}

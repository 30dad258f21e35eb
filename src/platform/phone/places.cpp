#include "platform/phone/places.h"

#include <QGeoCoordinate>

namespace {

struct Place {
    double latitude;
    double longitude;
    const char* locality;
    const char* district;
    const char* state;
};

constexpr Place places[] = {
    {19.0760, 72.8777, "Mumbai", "Mumbai Suburban", "Maharashtra"},
    {19.2183, 72.9781, "Thane", "Thane", "Maharashtra"},
    {18.5204, 73.8567, "Pune", "Pune", "Maharashtra"},
    {28.6139, 77.2090, "New Delhi", "New Delhi", "Delhi"},
    {12.9716, 77.5946, "Bengaluru", "Bengaluru Urban", "Karnataka"},
    {13.0827, 80.2707, "Chennai", "Chennai", "Tamil Nadu"},
    {22.5726, 88.3639, "Kolkata", "Kolkata", "West Bengal"},
    {17.3850, 78.4867, "Hyderabad", "Hyderabad", "Telangana"},
    {23.0225, 72.5714, "Ahmedabad", "Ahmedabad", "Gujarat"},
    {26.9124, 75.7873, "Jaipur", "Jaipur", "Rajasthan"},
    {51.5072, -0.1276, "London", "Greater London", "England"},
    // Open country, where an address lacks its finer parts.
    {23.9000, 69.9000, "", "Kutch", "Gujarat"},
    {34.5000, 78.2000, "", "", "Ladakh"},
};

} // namespace

QList<GeoAddress> placesNear(double latitude, double longitude) {
    const QGeoCoordinate position(latitude, longitude);
    QList<GeoAddress> found;
    double reachMetres = 60'000;
    for (const Place& place : places) {
        const double distance = position.distanceTo({place.latitude, place.longitude});
        if (position.isValid() && distance < reachMetres) {
            reachMetres = distance;
            QStringList line{place.locality, place.state};
            line.removeAll(QString());
            found = {{place.locality, place.district, place.state, line.join(", ")}};
        }
    }
    return found;
}

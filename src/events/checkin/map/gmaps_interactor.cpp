/*
 * Turns the latest device position into the controller's coordinates, an offset from the marker
 * and a zoom step on each update. This happens only once the map has been shown, while the
 * location service is running and until the map is dismissed.
 */
#include "events/checkin/map/gmaps_interactor.h"

#include "events/checkin/location_interactor.h"
#include "platform/device.h"
#include "platform/location_service.h"

#include <QGeoCoordinate>

#include <cmath>

int GMapsInteractor::getZoomFactor(double km) {
    // The limits must ascend, because the first match wins: 7 km fails at 5, stops at 10 and gives
    // zoom 12. NaN fails every comparison, even the one with infinity, and so reaches the return
    // after the loop.
    constexpr std::pair<double, int> zoomUpTo[] = {{5, 18},  {10, 12}, {30, 10}, {40, 9},
                                                   {100, 8}, {200, 7}, {400, 6}, {INFINITY, 5}};
    for (const auto& [limit, zoom] : zoomUpTo) {
        if (km <= limit)
            return zoom;
    }
    return 0;
}

void GMapsInteractor::ShowMap() {
    // The map is drawn here, so it is ready as soon as it shows.
    isMapReady = true;
}

void GMapsInteractor::AddMarker(float latitude, float longitude, const QString& name) {
    marker_ = {latitude, longitude};
    setMarkerName(name);
}

void GMapsInteractor::Update() {
    const LocationService& service = Device::get().location();
    setLocationReceived(isMapReady && service.status() == LocationService::Status::Running);
    if (!locationReceived() || mapDismmissed)
        return;
    const auto [latitude, longitude] = service.lastData();
    // Both coordinates must be stored before the check, which reads them from the controller.
    locObj->curLatitude = latitude;
    locObj->curLongitude = longitude;
    locObj->checkIfPlayerIsInZone();

    const double km = marker_.distanceInKm(latitude, longitude);
    const double bearing =
        deg2rad(QGeoCoordinate(marker_.latitude, marker_.longitude).azimuthTo({latitude, longitude}));
    // The bearing runs clockwise from north, so the sine gives the eastward part and the cosine
    // the northward one: 2 km at 90 degrees becomes about {2, 0}.
    setDeviceOffset({km * std::sin(bearing), km * std::cos(bearing)});
    // The whole zone stays in view, however near the device is.
    setZoom(getZoomFactor(std::max(km, radiusKm())));
}

#include "moc_gmaps_interactor.cpp"

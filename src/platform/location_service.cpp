/*
 * Turns a positioning source's signals into a status and a last fix that callers poll. The source
 * is held by reference, so it must outlive the service.
 */
#include "platform/location_service.h"

#include <QGeoPositionInfoSource>

LocationService::LocationService(QGeoPositionInfoSource& source) : source_(source) {
    connect(&source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        fix_ = {float(info.coordinate().latitude()), float(info.coordinate().longitude())};
        status_ = Status::Running;
    });
    connect(&source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) {
                // After either outcome start() may be called again.
                status_ = error == QGeoPositionInfoSource::ClosedError ? Status::Stopped : Status::Failed;
                source_.stopUpdates();
            });
}

bool LocationService::isEnabledByUser() const {
    return source_.supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

void LocationService::start() {
    if (status_ == Status::Initializing || status_ == Status::Running)
        return;
    // Set before starting, so that a signal emitted during startUpdates() is not overwritten.
    status_ = Status::Initializing;
    source_.startUpdates();
}

#include "platform/phone/position_source.h"

void SimulatedPositionSource::moveTo(const QGeoCoordinate& position) {
    position_ = position;
    report();
}

void SimulatedPositionSource::setSwitchedOn(bool on) {
    switchedOn_ = on;
    report();
}

void SimulatedPositionSource::setReception(Reception reception) {
    reception_ = reception;
    report();
}

QGeoPositionInfo SimulatedPositionSource::lastKnownPosition(bool /*satelliteOnly*/) const {
    return {position_, QDateTime::currentDateTimeUtc()};
}

QGeoPositionInfoSource::PositioningMethods SimulatedPositionSource::supportedPositioningMethods() const {
    return switchedOn_ ? SatellitePositioningMethods : NoPositioningMethods;
}

QGeoPositionInfoSource::Error SimulatedPositionSource::error() const {
    if (!switchedOn_)
        return ClosedError;
    return reception_ == Reception::Broken ? UnknownSourceError : NoError;
}

void SimulatedPositionSource::startUpdates() {
    updating_ = true;
    requestUpdate();
}

void SimulatedPositionSource::requestUpdate(int /*timeout*/) {
    // Like a real receiver it answers later, not inside the call.
    QMetaObject::invokeMethod(this, &SimulatedPositionSource::report, Qt::QueuedConnection);
}

void SimulatedPositionSource::report() {
    if (!updating_)
        return;
    if (error() != NoError)
        emit errorOccurred(error());
    else if (reception_ == Reception::Good)
        emit positionUpdated(lastKnownPosition());
}

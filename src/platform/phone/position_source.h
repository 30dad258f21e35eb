#pragma once

#include <QGeoPositionInfoSource>

/// The simulated phone's satellite receiver: it reports wherever it has been put.
class SimulatedPositionSource : public QGeoPositionInfoSource {
public:
    enum class Reception { Good, Silent, Broken };

    SimulatedPositionSource() : QGeoPositionInfoSource(nullptr) {}

    QGeoCoordinate position() const { return position_; }
    void moveTo(const QGeoCoordinate& position);
    bool switchedOn() const { return switchedOn_; }
    void setSwitchedOn(bool on);
    void setReception(Reception reception);

    QGeoPositionInfo lastKnownPosition(bool satelliteOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override;
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override;
    void startUpdates() override;
    void stopUpdates() override { updating_ = false; }
    void requestUpdate(int timeout = 0) override;

private:
    void report();

    QGeoCoordinate position_;
    Reception reception_ = Reception::Good;
    bool switchedOn_ = true;
    bool updating_ = false;
};

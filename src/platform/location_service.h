#pragma once

#include <QObject>

class QGeoPositionInfoSource;

/// Position fixes, from any Qt Positioning source.
class LocationService : public QObject {
public:
    enum class Status { Stopped, Initializing, Running, Failed };
    struct Fix {
        float latitude = 0;
        float longitude = 0;
    };

    explicit LocationService(QGeoPositionInfoSource& source);

    /// Whether the user has the device's location switched on.
    bool isEnabledByUser() const;
    void start();
    Status status() const { return status_; }
    Fix lastData() const { return fix_; }

private:
    QGeoPositionInfoSource& source_;
    Status status_ = Status::Stopped;
    Fix fix_;
};

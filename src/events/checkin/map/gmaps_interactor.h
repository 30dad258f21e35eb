#pragma once

#include "engine/scene_component.h"
#include "events/tasks/task_place.h"

class locationInteractor;

/// Feeds the location service's fixes to the map's controller, and tells the map views what to draw.
class GMapsInteractor : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(locationInteractor, locObj)
    BOUND_PROPERTY(bool, locationReceived, setLocationReceived, false)
    BOUND_PROPERTY(QString, markerName, setMarkerName, "")
    BOUND_PROPERTY(double, radiusKm, setRadiusKm, 0)
    /// Kilometres east and north of the marker.
    BOUND_PROPERTY(QPointF, deviceOffset, setDeviceOffset, QPointF())
    BOUND_PROPERTY(int, zoom, setZoom, 12)

public:
    /// 0 for a distance that is not a number.
    static int getZoomFactor(double km);

    /// The feed runs from then until the map is dismissed.
    void ShowMap();
    void AddMarker(float latitude, float longitude, const QString& name);

    bool isMapReady = false;
    bool mapDismmissed = false;

protected:
    void Update() override;

private:
    TaskPlace marker_;
};

#pragma once

#include "engine/widgets/graphics.h"
#include "events/checkin/map/gmaps_interactor.h"

/// The controller of the map scene: it offers the check-in while the device is near the selected task.
class locationInteractor : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocationInteractor)
    SCENE_VALUE(bool, EditorSuccessOnMap, false)
    SCENE_LIST(QQuickItem, objectsForGoogleMaps)
    SCENE_LIST(QQuickItem, objectsForSlippyMaps)
    SCENE_REF(GMapsInteractor, GMapsObj)
    SCENE_REF(QQuickItem, nonVicObj)
    SCENE_REF(QQuickItem, VicObj)
    SCENE_REF(TextWidget, nerestDistText)
    SCENE_REF(TextWidget, nerestDestNameText)

public:
    enum class MapTypes { GoogleMaps, SlippyMaps };

    /// Null while the map scene is not loaded.
    static inline locationInteractor* instance = nullptr;

    ~locationInteractor() override;

    static QString distanceText(double km);

    /// Called by the position feed.
    void checkIfPlayerIsInZone();
    /// Acts every half second.
    void checkForDistances(double distance);
    Q_INVOKABLE void succesZone();
    Q_INVOKABLE void backclick();
    /// For the HUD's router, which then changes the state.
    void handleGoToMainScene();
    void setNearestDestNameText(const QString& text) const { nerestDestNameText->setText(text); }
    void setNearestDistText(double km) const;

    MapTypes curMapType = MapTypes::GoogleMaps;
    double curLatitude = 0;
    double curLongitude = 0;
    bool inZone = false;

protected:
    void Awake() override;
    void Start() override { showZone(false); }

private:
    void showZone(bool reached);
    /// False when the map has been left already: the scene lasts to the end of the frame.
    bool unloadMaps();

    TaskPlace destination_;
    float zoneUpdaterTimer = 0;
};

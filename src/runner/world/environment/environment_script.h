#pragma once

#include "engine/scene_ref.h"

#include <QColor>
#include <QObject>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

/// The colour grading of a preset.
class GradingProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, saturation, 1)
    SCENE_VALUE(float, contrast, 1)
    /// What white and black become.
    SCENE_VALUE(QColor, highlights, Qt::white)
    SCENE_VALUE(QColor, shadows, Qt::black)
};

/// What the sky of a preset shows. Its horizon has the colour of the fog.
class SkyMaterial : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, zenith)
    SCENE_VALUE(QColor, middle)
    SCENE_VALUE(QColor, sun)
    /// The radius of the sun or the moon in degrees; 0 when it is hidden.
    SCENE_VALUE(float, sunSize, 0)
    SCENE_VALUE(QColor, cloudTop)
    SCENE_VALUE(QColor, cloudBase)
    SCENE_VALUE(int, clouds, 0)
    SCENE_VALUE(int, stars, 0)
};

/// One time of day and its weather.
class EnvironmentScript : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum environmentStates { Day, Evening, Night, DayFog, EveningFog };
    Q_ENUM(environmentStates)

    SCENE_VALUE(environmentStates, current_environmentState, Day)
    SCENE_VALUE(bool, enableBikeLight, false)
    SCENE_VALUE(bool, enableRain, false)
    SCENE_OPTIONAL(GradingProfile, postProcessingProfile)
    SCENE_VALUE(QColor, directionLightColor, Qt::white)
    SCENE_VALUE(float, directionLightIntensity, 1)
    SCENE_VALUE(QColor, ambientColor, Qt::gray)
    /// How brightly street lamps and windows shine, from 0 to 1.
    SCENE_VALUE(float, lamps, 0)
    SCENE_VALUE(QColor, fogColor, Qt::white)
    SCENE_VALUE(float, fogStart, 0)
    SCENE_VALUE(float, fogEnd, 400)
    SCENE_VALUE(QColor, materialStreetColor, Qt::gray)
    SCENE_VALUE(QColor, materialFootpathColor, Qt::gray)
    SCENE_VALUE(QColor, seaColor, Qt::blue)
    SCENE_REF(SkyMaterial, skyBoxMat)
    SCENE_VALUE(QVector3D, skyBoxPosition)
    /// Where the sun or the moon stands, seen from the rider.
    SCENE_VALUE(QVector3D, lensFlarePosition, 0, 1, 1)
    SCENE_VALUE(float, lensFlareBrightness, 0)
};

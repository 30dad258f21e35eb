#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene_component.h"

/// A running engine, blended from two loops: one recorded pulling, one coasting. Silent while inactive.
class EngineSound : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, pullingClip, "")
    SCENE_VALUE(QString, coastingClip, "")
    /// The revolutions at which both loops were recorded.
    SCENE_VALUE(float, recordedRPM, 4000)

public:
    enum Reverb { Off = 0, Mountain = 4 };

    float engineCurrentRPM = 0;
    bool gasPedalPressing = false;
    float masterVolume = 0.4F;
    Reverb reverbZoneSetting = Off;
    /// The listener rides the bike, so he is always within the zone's full effect.
    float reverbMinDistance = 10;
    float reverbMaxDistance = 15;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void drive(Channel& channel, const QString& clip, float share) const;

    Channel pulling_;
    Channel coasting_;
    float heardRPM_ = 0;
    float throttle_ = 0;
};

#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"

class Runner_SceneManager;

/// Shows speed, gear and engine load, and sets the bike's vibration. In the legacy mode it drives the speed.
class speedometerScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpeedometerScript)
    SCENE_REF(Runner_SceneManager, runnerSceneObj)
    /// The read-out on the bike's own dial, where the scene draws that as a widget.
    SCENE_OPTIONAL(TextWidget, speedText)
    SCENE_REF(TextWidget, hud_speedText)
    SCENE_REF(TextWidget, gearText)
    /// Full at 0.83.
    SCENE_REF(ImageWidget, FillMeterImg)
    SCENE_VALUE(float, speedMultiplierFactor, 1.5F)
    /// The height of the speed's digits in their window on the bike's dial, in world units; they rise in a
    /// wheelie.
    BOUND_PROPERTY(float, speedTextY, setSpeedTextY, -0.003F)

public:
    void Reset();

    float toDisplaySpeed = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void showGears();
    void rampLegacySpeed();
    void showLegacyGears();
    void showSpeed();

    float curSpeedTimer = 0;
};

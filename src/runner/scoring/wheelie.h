#pragma once

#include "engine/animator.h"
#include "engine/widgets/controls.h"

class Runner_SceneManager;

/// The wheelie's charge, its button and its balance meter.
class Wheelie : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)
    /// The balance meter, shown during a wheelie.
    SCENE_REF(QQuickItem, meterObj)
    /// The charge bar.
    SCENE_REF(ImageWidget, fillerObj)
    /// Has the clips "Score_text_Anim_1" and "Idle".
    SCENE_REF(Animator, WheelieHUDAnim)
    SCENE_OPTIONAL(ScrollbarWidget, sliderForEditor)
    SCENE_VALUE(float, wheelieTime, 7)
    /// The meter's balance zone (136 down to 36 wide, 30 high) and its marker (-50 to 50 from the middle).
    BOUND_PROPERTY(float, greenObjCurrentWidth, setGreenObjCurrentWidth, 136)
    BOUND_PROPERTY(float, markerX, setMarkerX, 0)
    /// The share of the running wheelie that is left; 0 without one.
    BOUND_PROPERTY(float, remaining, setRemaining, 0)

public:
    void UpdateWheelieCounter() const;
    Q_INVOKABLE void OnClickedWheelie();
    void ResetWheelie();

protected:
    void Start() override;
    void Update() override;

private:
    void DeActivateWheelie();
    void moveMarker();

    float wheelieTimeCounter = 0;
};

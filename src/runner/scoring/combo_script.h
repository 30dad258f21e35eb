#pragma once

#include "engine/animator.h"
#include "engine/widgets/graphics.h"

class Runner_SceneManager;

/// Ticks and shows the run's clock, and raises the combo multiplier. It must stay active while the HUD hides.
class ComboScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)
    SCENE_REF(TextWidget, multiplierText)
    /// The way to the next multiplier.
    SCENE_REF(ImageWidget, fillObject)
    SCENE_REF(TextWidget, timeCounterText)
    /// Has the clip "NearMissAnimation".
    SCENE_REF(Animator, timeCounterAnimator)
    SCENE_VALUE(QColor, redColor, 0xff, 0x4d, 0x5e)
    SCENE_VALUE(QColor, greenColor, 0x3d, 0xdc, 0x84)
    SCENE_VALUE(QColor, blueColor, 0x45, 0xb4, 0xff)
    SCENE_VALUE(QColor, orangeColor, 0xff, 0x9a, 0x1f)

public:
    void BumpAnim() const;

protected:
    void Update() override;
};

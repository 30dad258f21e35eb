#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/controls.h"

/// Scrolls one padded text through a view, over and over.
class marqueeTextScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(MarqueeTextScript)
    SCENE_REF(TextWidget, toDisplayText)
    SCENE_REF(ScrollbarWidget, scrollObj)
    /// Passes for each second.
    SCENE_VALUE(float, speed, 0.05F)
    SCENE_VALUE(bool, autoStart, true)

public:
    Q_INVOKABLE void startScroll() { startScrollStatus = true; }
    Q_INVOKABLE void reset();

protected:
    void Start() override;
    void Update() override;

private:
    QString toPrint = "Winners of the last tournament are - 1. Aarav  2. Diya  3. Kabir  4. Meera  5. Zoya";
    float timer = 0;
    bool startScrollStatus = false;
};

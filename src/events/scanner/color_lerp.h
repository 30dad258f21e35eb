#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"

/// Takes a text, an image or both through a list of colours, round and round.
class colorLerpScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorLerpScript)
    SCENE_OPTIONAL(GraphicWidget, textToChange)
    SCENE_OPTIONAL(GraphicWidget, imageToChange)
    /// Colour names, such as "#ff5a5f".
    SCENE_VALUE(QStringList, colorOffsets, QStringList())
    /// Steps per second.
    SCENE_VALUE(float, lerpTime, 1)
    SCENE_VALUE(bool, autoStart, false)

public:
    /// Goes on with the colour after the one last approached.
    void InitChangeColor();
    /// The graphics keep the colour they have.
    void StopLerp() { startChangeColor = false; }

protected:
    void Start() override;
    void Update() override;

private:
    qsizetype i = 0;
    bool startChangeColor = false;
    QColor startColor;
    float timer = 0;
};

#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"

/// A radial bar, filled to `val` percent of `upperBar`, with a pointer at its edge.
class FillWithEdge : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, val, 0)
    SCENE_REF(ImageWidget, bar)
    SCENE_REF(ImageWidget, upperBar)
    /// Its rotation is an angle about the 3D z axis, so a negative one is clockwise.
    SCENE_OPTIONAL(QQuickItem, pointer)

protected:
    void Update() override;
};

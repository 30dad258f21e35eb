#pragma once

#include "engine/scene_component.h"

/// Stands in the place of the pool game, which is not included, and leads back.
class PoolSceneNotice : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnBackClick();

protected:
    void Update() override;
    void OnDisable() override;
};

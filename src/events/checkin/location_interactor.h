#pragma once

#include "engine/scene_component.h"

class locationInteractor : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocationInteractor)

public:
    /// Null while the map scene is not loaded.
    static inline locationInteractor* instance = nullptr;

    void handleGoToMainScene() {}
};

#pragma once

#include "engine/scene_component.h"

/// Reports launches, resumes and deep links as app events.
class CFacebook : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

/// Logs the dynamic links that the app receives.
class CFirebaseHelper : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

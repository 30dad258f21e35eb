#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"

class Runner_SceneManager;

/// A screen before a game task's run. It shows the favourite celebrity's picture, when there is one.
class BeforeRunScreen : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Runner_SceneManager, m_RunnerSceneManager)
    SCENE_REF(Picture, favCelbImage)

protected:
    void Start() override;
};

/// The title panel; its Play opens the pre-game screen.
class CStartPage : public BeforeRunScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnPlayButtonClick();

protected:
    void Update() override;
};

/// The choice of traffic and steering. Play, or turning the phone on its side, starts the run.
class PreGameStartPage : public BeforeRunScreen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, trafficStatusText)
    SCENE_REF(TextWidget, tiltStatusText)
    SCENE_REF(TextWidget, tempTouchIncreValue)
    SCENE_REF(TextWidget, tempTouchDecreValue)

public:
    Q_INVOKABLE void OnPlayButtonClick();
    Q_INVOKABLE void OnTwoWayTrafficClick();
    Q_INVOKABLE void OnTiltClick();
    /// 0 and 1 lower and raise how fast touch steering builds up; 2 and 3 how fast it lets go.
    Q_INVOKABLE void OnTouchDebugClick(int id);

protected:
    void Start() override;
    void Update() override;

private:
    void showChoices() const;

    bool m_IsLandscape = false;
};

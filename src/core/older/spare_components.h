#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene_component.h"

// Small components that a scene may place; no flow of the app does.

/// Lays a built-in picture over a rectangle when it starts.
class TestUIScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, mapPanel, "")
    SCENE_REF(QQuickItem, panelRect)

public:
    static QRectF GetScreenCoordinates(const QQuickItem* element);

protected:
    void Start() override;
};

/// Plays a sound when it starts.
class soundCheckerScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundCheckerScript)
    SCENE_REF(AudioSource, audioSrc)

protected:
    void Start() override { audioSrc->play(); }
};

/// A panel that shows and hides itself.
class preActivityScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreActivityScript)

public:
    Q_INVOKABLE virtual void display() { setVisible(true); }
    Q_INVOKABLE virtual void hide();
    Q_INVOKABLE virtual void handleMe(const QString& /*text*/) { hide(); }
};

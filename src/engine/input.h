#pragma once

#include <QPointF>
#include <QSet>
#include <QVector3D>

/// Keys, the first finger and the accelerometer, as they stand in this frame. The device feeds it at any
/// time; an edge becomes visible with the next frame and lasts for that frame.
class Input {
public:
    static Input& get();

    static bool backPressed() { return keyPressed(Qt::Key_Back); }
    static bool keyPressed(int key) { return get().pressedKeys_.contains(key); }
    static bool keyReleased(int key) { return get().releasedKeys_.contains(key); }
    static bool keyHeld(int key) { return get().heldKeys_.contains(key); }

    static bool pointerPressed() { return keyPressed(pointerKey); }
    static bool pointerReleased() { return keyReleased(pointerKey); }
    static bool pointerHeld() { return keyHeld(pointerKey); }
    /// From (0, 0) at the top left of the screen to (1, 1).
    static QPointF pointerPosition() { return get().pointer_; }

    static QVector3D acceleration() { return get().acceleration_; }

    void feedKey(int key, bool down);
    void feedPointer(bool down, QPointF position);
    void feedAcceleration(QVector3D value) { acceleration_ = value; }
    void beginFrame();

private:
    static constexpr int pointerKey = -1;

    QSet<int> down_;
    QSet<int> wentDown_;
    QSet<int> heldKeys_;
    QSet<int> pressedKeys_;
    QSet<int> releasedKeys_;
    QPointF pointer_{0.5, 0.5};
    QVector3D acceleration_{0, -0.5F, -0.85F};
};

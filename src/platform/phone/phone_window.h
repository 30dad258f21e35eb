#pragma once

#include "platform/device.h"

#include <QQuickWindow>

/// The simulated phone's screen: a window that holds the canvas, and turns mouse and keys into Input.
class PhoneWindow : public QQuickWindow {
    Q_OBJECT

public:
    explicit PhoneWindow(QSize portraitSize);

    /// At least 1080 x 1920 units (1920 x 1080 in landscape), scaled to fill the window.
    QQuickItem* canvas() const { return canvas_; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);

    /// A finger that rests on the screen at `x` (0 to 1) and presses no control.
    void holdFinger(std::optional<qreal> x);
    void setTilt(float x);

    /// From now on the window draws only in drawNow and for a capture.
    void drawOnlyOnRequest() { drawsByItself_ = false; }
    void drawNow();

signals:
    void turnKeyPressed();
    void locationKeyPressed();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void fitCanvas();
    void feedKey(int key, bool down);
    void feedPointer();
    /// -1 for the left arrow key, 1 for the right, 0 for neither or both.
    float arrowSide() const;
    void leanFurther();
    void releaseAll();

    QQuickItem* canvas_;
    Orientation orientation_ = Orientation::Portrait;
    QSet<int> keys_;
    std::optional<qreal> finger_;
    std::optional<QPointF> mouse_;
    bool drawsByItself_ = true;
};

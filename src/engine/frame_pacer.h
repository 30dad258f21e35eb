#pragma once

#include <QElapsedTimer>
#include <QTimer>

class QQuickWindow;

/// Advances the loop in real time, in frames of exactly 1/60 s, however fast the window draws.
class FramePacer : public QObject {
public:
    explicit FramePacer(QQuickWindow& window);

private:
    void runDueFrames();
    double backlog() const;

    QTimer timer_;
    QElapsedTimer wall_;
    double simulated_ = 0;
};

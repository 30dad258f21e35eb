#pragma once

#include "app/app.h"
#include "engine/widgets/controls.h"

#include <QJsonObject>

/// The app with its clock in the caller's hands. What cannot be done throws std::runtime_error.
class Driver {
public:
    /// With `render` every frame is drawn; otherwise only a shot is.
    explicit Driver(const Settings& settings, bool render = false);

    App& app() { return app_; }
    SimulatedPhone& phone() { return app_.phone(); }

    /// Runs one command line of marlox-drive and gives its answer.
    QJsonObject execute(const QString& line);

    void step(int frames = 1);
    /// Like step, but each frame waits for the requests in flight, as if the network took no time. `stalled`
    /// counts those that are not worth waiting for.
    void settle(int frames, const std::function<int()>& stalled = {});
    void tap(const QString& name, int index = 0);
    /// A press and a release at a point of the window.
    void touch(QPointF point);
    /// Into whatever has the keyboard.
    void typeText(const QString& text);
    void type(const QString& name, const QString& text);
    void choose(const QString& name, const QString& text);
    void pressKey(int key, const QString& text = {});
    void back() { pressKey(Qt::Key_Escape); }
    void show(const QString& pageKey);
    void shot(const QString& file);

    QJsonObject look();
    static QString state();
    static QStringList pages();
    QStringList texts();
    QList<ControlWidget*> controls();

private:
    ControlWidget* find(const QString& name, int index);
    void click(ControlWidget* control);
    static void deliverEvents();

    App app_;
    bool render_;
    ulong eventTime_ = 0;
};

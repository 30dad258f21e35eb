#pragma once

#include "app/settings.h"
#include "engine/audio/mixer.h"
#include "engine/loop.h"
#include "engine/scenes.h"
#include "platform/phone/simulated_phone.h"

#include <QQmlEngine>

/// The app on the simulated phone, started and standing at its splash page. Somebody else advances its loop.
class App {
public:
    /// Call before the QGuiApplication is made. Without a display the app draws in software, off screen.
    static void prepareProcess(bool useDisplay);

    /// Throws std::runtime_error for an unusable data folder or a faulty scene.
    explicit App(const Settings& settings);

    Loop& loop() { return loop_; }
    Mixer& mixer() { return mixer_; }
    QQmlEngine& qml() { return qml_; }
    SimulatedPhone& phone() { return phone_; }
    PhoneWindow& window() { return phone_.window(); }

private:
    struct Qml : QQmlEngine {
        Qml();
    };

    Loop loop_;
    Mixer mixer_;
    Qml qml_;
    SimulatedPhone phone_;
    Scenes scenes_;
};

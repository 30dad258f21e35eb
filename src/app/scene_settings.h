/*
 * Lets QML scenes read the running app's settings as plain flags. The properties are constant, so
 * QML expects no change; App sets the current settings before it loads the main scene.
 */
#pragma once

#include "app/settings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The settings that scenes depend on.
class SceneSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool currentLayout READ currentLayout CONSTANT)
    Q_PROPERTY(bool olderLayout READ olderLayout CONSTANT)
    Q_PROPERTY(bool legacyMode READ legacyMode CONSTANT)
    Q_PROPERTY(bool editor READ editor CONSTANT)

public:
    // With the Code layout both this and olderLayout() are false.
    static bool currentLayout() { return Settings::current().layout == Settings::Layout::Current; }
    static bool olderLayout() { return Settings::current().layout == Settings::Layout::Older; }
    static bool legacyMode() { return Settings::current().playMode == Settings::PlayMode::Legacy; }
    static bool editor() { return Settings::current().phone.editor; }
};
